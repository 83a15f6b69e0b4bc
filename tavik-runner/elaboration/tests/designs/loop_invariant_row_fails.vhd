-- An invariant row index out of range fails at the first iteration, at the row access, with the loop body's
-- earlier statements run.
entity tb is
  generic (N : natural := 3);
end entity;

architecture sim of tb is
  type real_mat is array (natural range <>, natural range <>) of real;
begin
  process
    variable m : real_mat(0 to N - 1, 0 to N - 1) := (others => (others => 1.5));
    variable r : real := 0.0;
    variable row : integer := 0;
  begin
    for j in 0 to N loop
      row := j;
      for k in 0 to N - 1 loop
        r := r + m(row, k);
      end loop;
      report "row " & integer'image(row) & " " & real'image(r);
    end loop;
    wait;
  end process;
end architecture;
