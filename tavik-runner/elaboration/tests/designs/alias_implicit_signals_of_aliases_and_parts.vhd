entity tb is
end entity;

architecture sim of tb is
  signal v : bit_vector(3 downto 0) := "0000";
  -- A composite delayed signal, and one of an element.
  alias vd is v'delayed(2 ns);
  alias v1s is v(1)'stable(1 ns);
  -- An alias of a part, and an implicit signal of an alias of an implicit signal.
  alias hi is v(3 downto 2);
  alias hid is hi'delayed(1 ns);
  alias vdd is vd'delayed(1 ns);
begin
  stimulus : process
  begin
    wait for 1 ns;
    v <= "0011";
    wait for 4 ns;
    v(2) <= '1';
    wait for 4 ns;
    v <= "1100";
    wait;
  end process;

  composite : process (vd)
  begin
    report "vd=" & to_string(vd) & " vd(1)=" & bit'image(vd(1)) & " v=" & to_string(v);
  end process;

  element : process
  begin
    for i in 1 to 4 loop
      wait on v1s;
      report "v1s=" & boolean'image(v1s);
    end loop;
    wait;
  end process;

  part : process
  begin
    for i in 1 to 2 loop
      wait on hid;
      report "hid=" & to_string(hid) & " hid'last_value=" & to_string(hid'last_value);
    end loop;
    wait;
  end process;

  twice : process
  begin
    for i in 1 to 3 loop
      wait on vdd;
      report "vdd=" & to_string(vdd) & " vd'stable(1 ns) via alias=" & boolean'image(vd'stable(1 ns));
    end loop;
    wait;
  end process;
end architecture;
