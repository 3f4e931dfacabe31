-- Last Light: the campaign. The last convoy of sleeping survivors crosses
-- three legs of nemesis space on the word of the convoy's salvaged warbrain:
-- the Cinders, where home burned; the Shoals, where the nemesis breeds; and
-- Eden, the garden world the warbrain promised them, and its keeper.

function metameta()
  menu.addPlaythrough('mission_lastlight.png', 'Escort the last convoy across nemesis space, from the Cinders to Eden.')
  menu.addHardcorePlaythrough()
  menu.setPlayable('cinders', 'mission_lastlight.png', 'The Cinders. Scavengers pick at the ashes of home; the Bulwark holds the only gate out.')
  menu.setUnlockable('shoals', 'mission_lastlight.png', 'The Shoals. A living reef adrift in the dark, and the things that grow on it.')
  menu.setUnlockable('eden', 'mission_lastlight.png', 'Eden. The garden world at the end of the road, and the one who keeps it.')
end

-- Players are faction 1; the convoy, its rescued pilots and friendly stations
-- faction 2; the nemesis and everything that flies with it faction 3.
function setupfactions()
  game.setAllies(1, 2, 0)
  game.setEnemies(1, 3, 0)
  game.setEnemies(2, 3, 0)
end

-- One ship is chosen for the whole campaign; the gates lead from leg to leg.
function meta()
  game.addPilotDeployableShips()
  if #game.deployList == 0 then
    game.addBaseDeployableShips('', '', 1)
  end
  game.deploy()
  game.playSelected()
end
