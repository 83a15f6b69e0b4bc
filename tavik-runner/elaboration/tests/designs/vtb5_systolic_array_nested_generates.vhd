-- A 3x3 systolic matrix multiplier built from nested for-generates of processing elements wired to
-- their neighbours through two-dimensional signal arrays, with case-generates on 'pos choosing the edge
-- cells;
-- the bench skews the operand streams in, collects the accumulators and compares with a loop model.
entity pe is
  port (clk : in bit; a_in, b_in : in integer; a_out, b_out : out integer := 0; acc : out integer := 0;
        clear : in bit);
end entity;

architecture rtl of pe is
begin
  process(clk)
    variable sum : integer := 0;
  begin
    if clk'event and clk = '1' then
      if clear = '1' then
        sum := 0;
      else
        sum := sum + a_in * b_in;
      end if;
      a_out <= a_in;
      b_out <= b_in;
      acc <= sum;
    end if;
  end process;
end architecture;

entity tb is
end entity;

architecture bench of tb is
  constant n : positive := 3;
  type grid is array (0 to n, 0 to n) of integer;
  type matrix is array (0 to n - 1, 0 to n - 1) of integer;
  signal a_link, b_link : grid := (others => (others => 0));
  signal acc : matrix;
  signal clk, clear : bit := '0';
  signal a_feed, b_feed : integer_vector(0 to n - 1) := (others => 0);
  constant ma : matrix := ((1, 2, 3), (4, 5, 6), (7, 8, 9));
  constant mb : matrix := ((9, 8, 7), (6, 5, 4), (3, 2, 1));
begin
  rows : for i in 0 to n - 1 generate
    cols : for j in 0 to n - 1 generate
      left_edge : case boolean'pos(j = 0) generate
        when 1 =>
          a_link(i, 0) <= a_feed(i);
        when others =>
      end generate;
      top_edge : case boolean'pos(i = 0) generate
        when 1 =>
          b_link(0, j) <= b_feed(j);
        when others =>
      end generate;
      cell : entity work.pe
        port map (clk => clk, a_in => a_link(i, j), b_in => b_link(i, j), a_out => a_link(i, j + 1),
                  b_out => b_link(i + 1, j), acc => acc(i, j), clear => clear);
    end generate;
  end generate;

  stim : process
    variable expected : integer;
    variable errors : natural := 0;
  begin
    clear <= '1';
    clk <= '1';
    wait for 5 ns;
    clk <= '0';
    wait for 5 ns;
    clear <= '0';
    for t in 0 to 3 * n loop
      for i in 0 to n - 1 loop
        if t - i >= 0 and t - i < n then
          a_feed(i) <= ma(i, t - i);
          b_feed(i) <= mb(t - i, i);
        else
          a_feed(i) <= 0;
          b_feed(i) <= 0;
        end if;
      end loop;
      wait for 1 ns;
      clk <= '1';
      wait for 4 ns;
      clk <= '0';
      wait for 5 ns;
    end loop;
    for i in 0 to n - 1 loop
      for j in 0 to n - 1 loop
        expected := 0;
        for k in 0 to n - 1 loop
          expected := expected + ma(i, k) * mb(k, j);
        end loop;
        if acc(i, j) /= expected then
          errors := errors + 1;
        end if;
      end loop;
      report "row " & integer'image(i) & ": " & integer'image(acc(i, 0)) & " " & integer'image(acc(i, 1)) & " " &
        integer'image(acc(i, 2));
    end loop;
    report "errors " & integer'image(errors) & " at " & time'image(now);
    wait;
  end process;
end architecture;
