entity tb is
end entity tb;

architecture sim of tb is
  type table is array (1 to 10) of character;
  type rec is record
    a, b : integer;
    c : character;
  end record;
begin
  process
    variable t : table := (1 to 3 => 'a', 7 | 9 => 'z', others => '.');
    variable s : string(5 downto 1) := (5 => 'h', 1 => 't', others => '-');
    variable r : rec := (c => 'q', others => 4);
    variable n : integer := 2;
    variable d : bit_vector(1 to 6) := (2 to 3 => '1', others => '0');
    variable e : string(1 to 4);
  begin
    assert t = "aaa...z.z." report string(t);
    assert s = "h---t";
    assert r.a = 4 and r.b = 4 and r.c = 'q';
    d := (2 | 3 | 4 => '1', others => '0');
    assert d = "011100";
    e := (others => 'k');
    e := (1 => 'a', others => e(2));
    assert e = "akkk";
    report "aggregates " & string(t) & " " & s & " " & to_string(d) & " " & e;
    wait;
  end process;
end architecture sim;
