#!/usr/bin/env python3
"""Writes the Christmas 2020 hub's pop-up layouts into resources/UI/Christmas2020/:
the lobby button, the help window, the tree tips, the lucky-days icon, the
golden ticket windows, the level-up buy window and its cell, the get-reward
windows (items, chest, golden ticket), the stage gift and the album puzzle.
The currency, reward-cell, complete-show, coupon, get-reward, chest, golden
props and puzzle designs are the Halloween ones (run
make_halloween2020_reward_layouts.py first) in Christmas dress. Pictures are
flat coloured rectangles named after their sprites; texts are locale keys.
"""
import json, os
R=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'resources', 'UI')
H=os.path.join(R, 'Halloween2020') + os.sep
C=os.path.join(R, 'Christmas2020') + os.sep
RED='#B71C1CFF'; GREEN='#2E7D32FF'; GOLD='#F9A825FF'; WHITE='#FFFFFFFF'; PANEL='#1B3A2BFF'; DIM='#000000A0'

def load(n): return json.load(open(H+n+'.json'))
def save(name,d):
    json.dump(d,open(C+name+'.json','w'),indent=1)
def rename(node,mapping):
    if node['name'] in mapping: node['name']=mapping[node['name']]
    for c in node.get('components',[]):
        for k in ('sprite','text'):
            if isinstance(c.get(k),str):
                c[k]=c[k].replace('Halloween2020','Christmas2020').replace('Halloween_2020','Christmas_2020')
        if c.get('type')=='Animator':
            s=json.dumps(c).replace('Halloween2020','Christmas2020')
            c.clear(); c.update(json.loads(s))
    for ch in node.get('children',[]): rename(ch,mapping)
    return node
def rect(size,pos=(0,0),amin=None,amax=None):
    r={'anchoredPosition':list(pos),'sizeDelta':list(size)}
    if amin: r['anchorMin']=list(amin)
    if amax: r['anchorMax']=list(amax)
    return r
FULL=dict(amin=(0,0),amax=(1,1))
def node(name,size=(100,100),pos=(0,0),comps=None,children=None,active=True,**kw):
    n={'name':name,'rect':rect(size,pos,kw.get('amin'),kw.get('amax'))}
    if comps: n['components']=comps
    if children: n['children']=children
    if not active: n['active']=False
    return n
def img(color,sprite=None,ray=False):
    c={'type':'Image','color':color,'raycastTarget':ray}
    if sprite: c['sprite']=sprite
    return c
def txt(text,size=36,color=WHITE,bold=False):
    return {'type':'Text','alignment':4,'text':text,'fontSize':size,'color':color,'wrap':True,'bold':bold}
def button(name,label,size=(300,100),pos=(0,0),color=GREEN,active=True,labelName='__ButtonText'):
    ch=[node(labelName,(0,0),comps=[txt(label,40,bold=True)],**FULL)] if label is not None else []
    return node(name,size,pos,[img(color,'btn_green',True),{'type':'Button'}],ch,active)
def anim(states,default=None,events=None):
    clips=[]
    for s in states:
        c={'name':s,'length':0.4}
        if events and s in events: c['events']=events[s]; c['length']=1.0
        clips.append(c)
    a={'type':'Animator','controller':{'clips':clips,'states':[{'name':s} for s in states]}}
    if default: a['controller']['defaultState']=default
    return a
def window(name,children,extra=None,button_=False):
    comps=[{'type':'Canvas','overrideSorting':True},{'type':'GraphicRaycaster'},img(DIM,'mask_bg',True)]
    if button_: comps.append({'type':'Button'})
    if extra: comps+=extra
    return {'name':name,'rect':rect((0,0),(0,0),(0,0),(1,1)),'components':comps,'children':children}

# help
save('Christmas2020MainHelp', window('Christmas2020MainHelp',[
  node('Root',(900,1200),comps=[img(PANEL,'Christmas2020_panel')],children=[
    node('Title',(800,100),(0,520),[txt('&key.UI_Christmas_2020_help_title',52,GOLD,True)]),
    node('RulesGroup',(820,900),(0,0),children=[
      node('BGeffect',(820,900),comps=[img('#FFFFFF10','Christmas2020_snow')]),
      node('Text1',(780,200),(0,300),[txt('&key.UI_Christmas_2020_help_text1',34)]),
      node('Text2',(780,200),(0,50),[txt('&key.UI_Christmas_2020_help_text2',34)]),
      node('Text3',(780,200),(0,-200),[txt('&key.UI_Christmas_2020_help_text3',34)])]),
    node('TapText',(800,60),(0,-540),[txt('&key.UI_Christmas_2020_help_tap',30,'#FFFFFFB0')])])],
  [anim(['Christmas2020MainHelp_appear','Christmas2020MainHelp_disappear'])],button_=True))

# tree tips
save('Christmas2020MainTreeTips', node('Christmas2020MainTreeTips',(420,200),comps=[img('#00000000')],children=[
  node('ContentGroup',(420,180),comps=[img('#FFF8E1F0','tip_bg')],children=[
    node('PropsGroup',(400,160),children=[node('DescribeText',(380,150),comps=[txt('',30,'#3E2723FF')])])]),
  node('Button',(120,56),(0,-120),[img(GREEN,'btn_green',True),{'type':'Button'}],
       [node('Text',(0,0),comps=[txt('&key.UI_Christmas_2020_tree_tips_go',28,bold=True)],**FULL)])]))

# lucky days icon
save('Christmas2020Double', node('Christmas2020Double',(160,120),comps=[anim(['Christmas2020Double_appear','Christmas2020Double_idle'],'Christmas2020Double_idle')],children=[
  node('BGImage',(120,70),(0,20),[img(RED,'Christmas2020_double_bg')],[node('Text',(0,0),comps=[txt('X2',40,bold=True)],**FULL)]),
  node('Image',(160,40),(0,-40),[img('#1B3A2BD0','timer_bg')],[node('__TimeText',(0,0),comps=[txt('',24)],**FULL)])]))

# currency views
for n in ('Currency','FlyCurrency','GetRewardCell','CompleteShow','GoldenCouponActiveNotice','GetReward','BoxGetReward'):
    d=rename(load('Halloween2020'+n),{'Halloween2020'+n:'Christmas2020'+n})
    save('Christmas2020'+n,d)

# golden props notice: same paths, Christmas animator
d=rename(load('Halloween2020GoldenPropsGetNotice'),{'Halloween2020GoldenPropsGetNotice':'Christmas2020GoldenPropsGetNotice'})
save('Christmas2020GoldenPropsGetNotice',d)

# button
save('Christmas2020Button', node('Christmas2020Button',(180,200),comps=[anim(['Christmas2020Button_idle','Christmas2020Button_appear'],'Christmas2020Button_idle')],children=[
  node('Root',(170,190),comps=[img('#C62828FF','Christmas2020_button',True),{'type':'Button'}],children=[
    node('Label',(170,40),(0,30),[txt('&key.UI_Christmas_2020_button',24,bold=True)]),
    node('TimerGroup',(170,44),(0,-80),[img('#1B3A2BD0','timer_bg')],[node('__TimerText',(0,0),comps=[txt('',28)],**FULL)]),
    node('__Reminder',(40,40),(70,80),[img('#FFD54FFF','red_point')],active=False),
    node('AddQuantityText',(170,50),(0,110),[txt('',36,GOLD,True)],active=False),
    node('IconImage',(60,60),(0,150),[img(GOLD,'Christmas2020_common_currency')],active=False)])]))

# buy window
save('Christmas2020Buy', window('Christmas2020Buy',[
  node('Root',(860,900),comps=[img(PANEL,'Christmas2020_panel')],children=[
    node('TopGroup',(860,120),(0,390),children=[
      node('Title',(600,100),comps=[txt('&key.UI_Christmas_2020_golden_ticket_title',48,GOLD,True)]),
      node('CloseButton',(90,90),(380,0),[img(RED,'btn_close',True),{'type':'Button'}]),
      node('HelpButton',(80,80),(-380,0),[img('#1565C0FF','btn_help',True),{'type':'Button'}],[node('Text',(0,0),comps=[txt('?',44,bold=True)],**FULL)])]),
    node('Ticket',(420,260),(0,120),[img(GOLD,'Christmas2020_golden_ticket')]),
    node('Text',(760,160),(-0,-110),[txt('&key.UI_Christmas_2020_golden_ticket_desc',32)]),
    node('ButtonGroup',(760,140),(0,-350),children=[
      node('BuyButton',(340,110),comps=[img(GREEN,'btn_green',True),{'type':'Button'}],children=[node('PriceText',(0,0),comps=[txt('',44,bold=True)],**FULL)]),
      node('PurchasedGroup',(340,110),comps=[img('#616161FF','btn_gray')],children=[node('Text',(0,0),comps=[txt('&key.UI_Christmas_2020_golden_ticket_owned',36,bold=True)],**FULL)],active=False)])])],
  [anim(['Christmas2020Buy_appear','Christmas2020Buy_disappear'])]))

save('Christmas2020BuyIllustrate', window('Christmas2020BuyIllustrate',[
  node('Root',(800,700),comps=[img(PANEL,'Christmas2020_panel')],children=[
    node('TopGroup',(800,110),(0,290),children=[
      node('Title',(600,100),comps=[txt('&key.UI_Christmas_2020_golden_ticket_title',46,GOLD,True)]),
      node('Close',(90,90),(350,0),[img(RED,'btn_close',True),{'type':'Button'}])]),
    node('IllustrateGroup',(740,460),(0,-40),children=[
      node('ContentText1',(720,440),comps=[txt('',32)])])])],
  [anim(['Christmas2020BuyIllustrate_appear','Christmas2020BuyIllustrate_disappear'])]))

# token store
save('Christmas2020TokenStore', window('Christmas2020TokenStore',[
  node('Root',(900,1100),comps=[img(PANEL,'Christmas2020_panel')],children=[
    node('TopGroup',(900,120),(0,480),children=[
      node('Title',(600,100),comps=[txt('&key.UI_Christmas_2020_level_bundle_title',48,GOLD,True)]),
      node('Mapleleaves',(80,80),(-380,0),[img(GREEN,'Christmas2020_leaves'),anim(['MainUI_Top_energy'])]),
      node('CloseButton',(90,90),(400,0),[img(RED,'btn_close',True),{'type':'Button'}])]),
    node('TimerGroup',(400,56),(0,390),[img('#1B3A2BD0','timer_bg')],[node('TimerText',(0,0),comps=[txt('',30)],**FULL)]),
    node('MainGroup',(860,900),(0,-80),children=[
      node('SwitchCommoditiesList',(860,900),children=[
        node('MaskArea',(860,900),children=[
          node('Scroll View',(840,880),comps=[img('#00000030',ray=True),{'type':'ScrollRect','content':'Viewport/Content','viewport':'Viewport','horizontal':False,'vertical':True}],children=[
            node('Viewport',(0,0),comps=[img('#FFFFFF01',ray=True),{'type':'Mask'}],children=[
              node('Content',(840,0),amin=(0.5,1),amax=(0.5,1),comps=[{'type':'VerticalLayoutGroup','spacing':12},{'type':'ContentSizeFitter','verticalFit':2}])],**FULL)])])])])])],
  [anim(['Christmas2020TokenStore_appear','Christmas2020TokenStore_disappear'])]))
save('Christmas2020TokenStoreCommodityCell', node('Christmas2020TokenStoreCommodityCell',(820,250),children=[
  node('Root',(820,250),comps=[img('#2E5E45FF','Christmas2020_cell')],children=[
    node('IconImage',(180,180),(-290,0),[img(WHITE)]),
    node('DescriptionText',(360,60),(-20,70),[txt('',34,GOLD,True)]),
    node('QuantityText',(360,70),(-20,-10),[txt('0',44,bold=True)]),
    node('SaleTag',(120,60),(330,90),[img(RED,'sale_tag')],[node('SaleText',(0,0),comps=[txt('',28,bold=True)],**FULL)]),
    node('BuyButton',(220,90),(280,-50),[img(GREEN,'btn_green',True),{'type':'Button'}],[node('PriceText',(0,0),comps=[txt('',34,bold=True)],**FULL)])])]))

# golden ticket reward form
save('Christmas2020FixedGetReward', window('Christmas2020FixedGetReward',[
  node('Root',(860,1000),comps=[img(PANEL,'Christmas2020_panel')],children=[
    node('Title',(760,100),(0,420),[txt('&key.UI_Christmas_2020_golden_ticket_title',50,GOLD,True)]),
    node('TitleGroup',(760,700),(0,20),children=[
      node('TitleIcon'+str(i),(120,120),(-300,260-220*(i-1)),[img(GOLD,'Christmas2020_golden_reward_%d'%i)]) for i in (1,2,3)]+[
      node('TitleIconText'+str(i),(560,180),(80,260-220*(i-1)),[txt('',34)]) for i in (1,2,3)]),
    button('QuitButton','&key.UI_button_continue',(320,100),(0,-420))])],
  [anim(['BattlePassFixedGetReward_appear01','BattlePassFixedGetReward_appear02','BattlePassFixedGetReward_disappear'])]))

# gift reward
def giftcell(name,pos):
    return node(name,(130,150),pos,children=[node('__Image',(110,110),(0,15),[img(WHITE)]),node('__Text',(130,40),(0,-55),[txt('',30,bold=True)])],active=False)
save('Christmas2020GiftReward', window('Christmas2020GiftReward',[
  node('__ROOT',(880,1000),comps=[img(PANEL,'Christmas2020_panel')],children=[
    node('Title',(760,100),(0,420),[txt('&key.UI_Christmas_2020_stage_reward_title',50,GOLD,True)]),
    node('MiddleGroup',(820,700),(0,20),children=[
      node('__GiftGroup',(300,300),(0,170),children=[node('__GiftRewardCell%d'%i,(260,260),comps=[img(['#C62828FF','#2E7D32FF','#1565C0FF','#F9A825FF'][i-1],'Christmas2020_gift_%d'%i),{'type':'Button'}],active=(i==1)) for i in (1,2,3,4)]),
      node('__RewardGroup',(820,320),(0,-170),children=[giftcell('__Reward%d'%i,(-340+136*(i-1),0)) for i in range(1,7)])]),
    node('BottomGroup',(600,140),(0,-410),children=[button('__ConfirmButton','&key.UI_button_claim',(320,100))])])],
  [anim(['Christmas2020GiftReward_appear'],'Christmas2020GiftReward_appear',{'Christmas2020GiftReward_appear':[{'time':0.8,'function':'OnAnimationFinished'}]})],button_=True))
save('Christmas2020GiftRewardCell', node('Christmas2020GiftRewardCell',(130,150),children=[node('__Image',(110,110),(0,15),[img(WHITE)]),node('__Text',(130,40),(0,-55),[txt('',30,bold=True)])]))

# puzzle
d=load('Halloween2020PuzzleBuy')
d['name']='Christmas2020PuzzleBuy'
d['components']=[c for c in d['components']]
root=d['children'][0]; root['name']='__ROOT'
bottom=[c for c in root['children'] if c['name']=='BottomGroup'][0]
bottom['children']=[c for c in bottom['children'] if c['name']!='CostButton']
for c in bottom['children']:
    c['name']={'ShareButton':'__ShareButton','CheckButton':'__CheckButton'}[c['name']]
for c in root['children']:
    if c['name']=='ReturnButton': c['name']='__ReturnButton'
cg=[c for c in root['children'] if c['name']=='__ContentGroup'][0]
for c in cg['children']:
    if c['name']=='__MaskImage': c['name']='__maskNode'
rename(d,{})
save('Christmas2020PuzzleBuy',d)
