-- An index past the high bound of a process's array variable whose bounds come from a generic fails when
-- the loop reaches it.
entity tb is
  generic (N : positive := 16);
end entity;

architecture sim of tb is
  type int_array is array (natural range <>) of integer;
begin
  process
    variable a : int_array(0 to N - 1);
    variable k : integer := 0;
  begin
    for i in 0 to N - 1 loop
      a(i) := i * 3;
    end loop;
    while true loop
      k := k + a(k) mod 5 + 1;
      report "k " & integer'image(k);
    end loop;
    wait;
  end process;
end architecture;
