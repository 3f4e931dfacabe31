-- The fleet's banter: short talks between the rescued pilots, played after
-- a won battle ("winbattle") or a burned colony ("destroycolony") when every
-- speaker named as a free character is in the fleet.
function setup_banter()
  generator.newBanter('winbattle')
  banter.addLine('You fly like a hauler, Vey.', 'minat')
  banter.addLine('I AM a hauler. Real one, too.', 'realhuman')
  banter.addFreeCharacter('minat')
  banter.addFreeCharacter('realhuman')

  generator.newBanter('winbattle')
  banter.addLine('Hold still, your port engine is on fire.', 'dovell')
  banter.addLine('It is not on fire. It is glowing with purpose.', 'lias')
  banter.addLine('It is on fire.', 'dovell')
  banter.addFreeCharacter('dovell')
  banter.addFreeCharacter('lias')

  generator.newBanter('winbattle')
  banter.addLine('I marked that node on the chart. Then we blew it off the chart.', 'egrace')
  banter.addLine('EXCELLENT CARTOGRAPHY. MORE OF THAT.', 'stolenrobot')
  banter.addFreeCharacter('egrace')

  generator.newBanter('winbattle')
  banter.addLine('Salvage from that one will pay for your repairs, Ashe.', 'minat')
  banter.addLine('Nothing pays for my repairs. My repairs are priceless.', 'dovell')
  banter.addFreeCharacter('minat')
  banter.addFreeCharacter('dovell')

  generator.newBanter('destroycolony')
  banter.addLine('Those were farms. I saw farms on that world.', 'egrace')
  banter.addLine('THOSE WERE NEMESIS FARMS. NEMESIS FARMS GROW NEMESIS.', 'stolenrobot')
  banter.addFreeCharacter('egrace')

  generator.newBanter('destroycolony')
  banter.addLine('Nobody shot back. Nobody at all.', 'realhuman')
  banter.addLine('CORRECT. A VERY EFFICIENT BATTLE.', 'stolenrobot')
  banter.addLine('That was not a battle.', 'realhuman')
  banter.addFreeCharacter('realhuman')

  generator.newBanter('destroycolony')
  banter.addLine('I sell to those people, you know. Sold.', 'minat')
  banter.addLine('...', 'lias')
  banter.addFreeCharacter('minat')
  banter.addFreeCharacter('lias')
end
