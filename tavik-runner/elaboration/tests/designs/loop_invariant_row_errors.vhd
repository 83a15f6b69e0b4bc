-- Row lookups of a generic-sized matrix inside loops: a zero-trip loop over an invalid row raises nothing,
-- an invalid row fails at its own access, and a failing access before it in the loop body fails first.
entity tb is
  generic (N : natural := 4; BAD : integer := 9);
end entity;

architecture sim of tb is
  type int_mat is array (natural range <>, natural range <>) of integer;
  type int_vec is array (natural range <>) of integer;
begin
  process
    variable a : int_mat(0 to N - 1, 0 to N - 1);
    variable v : int_vec(0 to N - 1);
    variable s : integer := 0;
  begin
    for i in 0 to N - 1 loop
      for k in 0 to N - 1 loop
        a(i, k) := i * 10 + k;
      end loop;
      v(i) := i;
    end loop;
    for i in 0 to N - 1 loop
      for k in 0 to N - 1 loop
        s := s + a(i, k);
      end loop;
    end loop;
    report "sum " & integer'image(s);
    -- Never runs: the row is out of range.
    for k in 1 to N - N loop
      s := s + a(BAD, k);
    end loop;
    for i in 0 to N - 1 loop
      for k in N to N - 1 loop
        s := s + a(i + BAD, k);
      end loop;
    end loop;
    report "after empty loops " & integer'image(s);
    -- The element v(k + N) is out of range at k = 0, before the row a(BAD) is looked up.
    for k in 0 to N - 1 loop
      s := s + v(k + N) + a(BAD, k);
      report "k " & integer'image(k);
    end loop;
    report "not reached";
    wait;
  end process;
end architecture;
