library cells;

-- A MAC of the fast cells.
configuration mac_fast of mac is
  for struct
    for mul : multiplier
      use entity cells.multiplier(behavioural);
    end for;
    for add : adder
      use entity cells.adder(lookahead);
    end for;
  end for;
end configuration;

library cells;

-- A MAC of the small cells.
configuration mac_small of mac is
  for struct
    for all : multiplier
      use entity cells.multiplier(shift_add);
    end for;
    for others : adder
      use entity cells.adder(ripple);
    end for;
  end for;
end configuration;

library cells;

-- Every lane fast.
configuration array_fast of mac_array is
  for struct
    for spare : mac
      use configuration work.mac_fast;
    end for;
    for lanes
      for lane : mac
        use configuration work.mac_fast;
      end for;
    end for;
  end for;
end configuration;

library cells;

-- Small lanes; the spare lane gets the fast multiplier with the small adder, configured in place.
configuration array_mixed of mac_array is
  for struct
    for spare : mac
      use entity work.mac(struct);
      for struct
        for mul : multiplier
          use entity cells.multiplier(behavioural);
        end for;
        for add : adder
          use entity cells.adder(ripple);
        end for;
      end for;
    end for;
    for lanes(1 to 2)
      for lane : mac
        use configuration work.mac_small;
      end for;
    end for;
    for lanes(3)
      for lane : mac
        use configuration work.mac_fast;
      end for;
    end for;
  end for;
end configuration;
