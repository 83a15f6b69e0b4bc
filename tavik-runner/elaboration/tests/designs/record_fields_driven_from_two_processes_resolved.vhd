library ieee; use ieee.std_logic_1164.all;
entity tb is end entity;
architecture sim of tb is
  type r_t is record
    a : std_logic;
    b : std_logic_vector(1 downto 0);
    n : integer;
  end record;
  signal r : r_t;
  signal q : r_t;
begin
  -- p1 drives everything of r; p2 drives only resolved fields
  p1 : process begin
    r <= ('0', "Z0", 5);
    wait for 5 ns;
    r <= (a => 'Z', b => "ZZ", n => 6);
    wait;
  end process;
  p2 : process begin
    r.a <= 'Z'; r.b <= "1Z";
    wait for 3 ns;
    r.a <= '1';
    wait for 5 ns;
    r.b(0) <= 'H';
    wait;
  end process;
  -- q: fields split across two processes, none shared
  q.n <= 1, 2 after 4 ns;
  process begin
    q.a <= '1'; q.b <= "01";
    wait for 2 ns;
    q.b(1) <= '1';
    wait;
  end process;
  mon : process begin
    for k in 0 to 10 loop
      report "t=" & time'image(now) & " r=" & std_logic'image(r.a) & to_string(r.b) & integer'image(r.n)
        & " q=" & std_logic'image(q.a) & to_string(q.b) & integer'image(q.n);
      wait for 1 ns;
    end loop;
    assert r = ('1', "Z-", 6) report "std_match-like compare is not =" severity note;
    assert r = ('1', "1H", 6) report "r final" severity error;
    assert q = ('1', "11", 2) report "q final" severity error;
    wait;
  end process;
end architecture;
