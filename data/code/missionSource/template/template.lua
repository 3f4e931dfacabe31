-- A mission made with the zone editor. The editor adds one line for every
-- new map under the MAPS marker below; edit the descriptions or the order
-- here with any text editor. Players are faction 1, their allies faction 2,
-- the pirates faction 3.

function metameta()
      --MAPS--
end

function setupfactions()
  game.setAllies(1, 2, 0)
  game.setEnemies(1, 3, 0)
  game.setEnemies(2, 3, 0)
end

function meta()
  -- The pilot's own hangar; the stock hulls when nobody flies as a pilot.
  game.addPilotDeployableShips()
  if #game.deployList == 0 then
    game.addBaseDeployableShips('', '', 1)
  end
  game.deploy()
  game.playSelected()
end
