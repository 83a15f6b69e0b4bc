entity tb is
end entity;
architecture a of tb is
  type level is (z, weak, forced);
  type level_vec is array (natural range <>) of level;
  function max_level(d : level_vec) return level is
    variable r : level := z;
  begin
    for i in d'range loop
      if d(i) > r then
        r := d(i);
      end if;
    end loop;
    return r;
  end function;
  subtype rlevel is max_level level;
  type rlevel_vec is array (natural range <>) of rlevel;
  signal s : rlevel := z;
  signal v : rlevel_vec(0 to 1) := (others => z);
  type bool_vec is array (natural range <>) of boolean;
  function any(d : bool_vec) return boolean is
  begin
    for i in d'range loop
      if d(i) then return true; end if;
    end loop;
    return false;
  end function;
  signal flag : any boolean := false;
begin
  p1 : process
  begin
    s <= weak; v(0) <= forced; flag <= false;
    wait for 2 ns;
    s <= z; flag <= true;
    wait;
  end process;
  p2 : process
  begin
    s <= forced after 1 ns; v <= (weak, weak); flag <= false;
    wait for 3 ns;
    s <= z;
    wait;
  end process;
  mon : process
  begin
    wait for 0 ns;
    report "s=" & level'image(s) & " v0=" & level'image(v(0)) & " v1=" & level'image(v(1)) & " flag=" & boolean'image(flag);
    wait for 1.5 ns;
    report "s=" & level'image(s);
    wait for 1 ns;
    report "s=" & level'image(s) & " flag=" & boolean'image(flag);
    wait for 1 ns;
    report "s=" & level'image(s);
    wait;
  end process;
end architecture;
