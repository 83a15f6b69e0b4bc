-- Array attributes of slices take the slice's bounds, static or known only at run time, of variables,
-- constants and signals.
entity tb is
end entity;
architecture sim of tb is
  constant c : bit_vector(0 to 7) := x"A5";
  signal s : bit_vector(15 downto 0);
begin
  process
    variable v : bit_vector(0 to 7);
    variable w : bit_vector(7 downto 0);
    variable i : integer := 5;
  begin
    report "v " & integer'image(v(3 to 4)'left) & " " & integer'image(v(3 to 4)'right) & " " &
      integer'image(v(3 to 4)'length) & " " & integer'image(v(i to 6)'left) & " " &
      integer'image(v(i to 6)'length);
    report "w " & integer'image(w(5 downto 2)'left) & " " & integer'image(w(5 downto 2)'low) & " " &
      integer'image(w(5 downto 2)'length);
    report "c " & integer'image(c(2 to 3)'high) & " s " & integer'image(s(11 downto 4)'right) & " " &
      integer'image(s(11 downto i)'length);
    for k in v(i - 4 to i - 2)'range loop
      report "k " & integer'image(k);
    end loop;
    wait;
  end process;
end architecture;
