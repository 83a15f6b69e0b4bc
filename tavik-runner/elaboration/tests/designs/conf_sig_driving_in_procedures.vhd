entity tb is
end entity tb;

architecture sim of tb is
  function any1 (v : bit_vector) return bit is
  begin
    for i in v'range loop
      if v(i) = '1' then
        return '1';
      end if;
    end loop;
    return '0';
  end function any1;
  subtype rbit is any1 bit;
  signal s : integer := 0;
  signal g : rbit bus := '0';
  signal en : boolean := true;
  procedure drive (signal o : out integer; value : integer; tag : string) is
  begin
    report tag & ": driving " & boolean'image(o'driving) & " driving_value " & integer'image(o'driving_value);
    o <= value;
  end procedure drive;
  procedure look (signal o : out rbit; tag : string) is
  begin
    report tag & ": driving " & boolean'image(o'driving);
    if o'driving then
      report tag & ": driving_value " & bit'image(o'driving_value);
    end if;
  end procedure look;
begin
  blk : block (en) is
  begin
    g <= guarded '1';
  end block blk;
  process
  begin
    drive(s, 5, "first");
    wait for 1 ns;
    drive(s, 6, "second");
    wait for 0 ns;
    report "after: s " & integer'image(s) & " driving_value " & integer'image(s'driving_value);
    wait;
  end process;
  checker : process
  begin
    g <= '0';
    wait for 2 ns;
    look(g, "own driver");
    g <= null;
    wait for 0 ns;
    look(g, "null driver");
    report "g " & bit'image(g);
    en <= false;
    wait for 1 ns;
    report "guard off: g " & bit'image(g);
    g <= '1';
    wait for 0 ns;
    look(g, "back");
    report "g " & bit'image(g);
    wait;
  end process;
end architecture sim;
