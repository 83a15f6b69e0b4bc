-- A user physical value scaled past the bounds of its type is a run-time range error.
entity tb is
end entity;

architecture sim of tb is
  type resistance is range 0 to 1e9
    units
      ohm;
      kohm = 1000 ohm;
      megohm = 1000 kohm;
    end units;

  function scale(r : resistance; k : natural) return resistance is
  begin
    return r * k;
  end function;
begin
  process
    variable r : resistance := 3 megohm;
  begin
    report "x100 " & resistance'image(scale(r, 100));
    report "x1000 " & resistance'image(scale(r, 1000));
    wait;
  end process;
end architecture;
