-- A systolic array of processing elements from nested for-generates, with if/elsif/else and case generates
-- choosing edge cells, instance arrays addressed through generate labels.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pe is
  generic (ROW, COL : natural; KIND : string := "inner");
  port (clk, rst : in std_logic; a_in, b_in : in signed(7 downto 0);
        a_out, b_out : out signed(7 downto 0); acc : out signed(19 downto 0));
end entity;

architecture rtl of pe is
  signal sum : signed(19 downto 0) := (others => '0');
begin
  acc <= sum;
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        sum <= (others => '0'); a_out <= (others => '0'); b_out <= (others => '0');
      else
        sum <= sum + a_in * b_in;
        a_out <= a_in;
        b_out <= b_in;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  constant N : positive := 3;
  type grid_t is array (0 to N, 0 to N) of signed(7 downto 0);
  type acc_grid_t is array (0 to N - 1, 0 to N - 1) of signed(19 downto 0);
  type mat_t is array (0 to N - 1, 0 to N - 1) of integer;
  constant A : mat_t := ((1, 2, 3), (4, 5, 6), (7, 8, 9));
  constant B : mat_t := ((9, 8, 7), (6, -5, 4), (3, 2, 1));
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal ha, vb : grid_t;
  type feed_t is array (0 to N - 1) of signed(7 downto 0);
  signal a_feed, b_feed : feed_t := (others => (others => '0'));
  signal accs : acc_grid_t;
  signal kinds : string(1 to N * N) := (others => '?');
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  inputs : for i in feed_t'range generate
    ha(i, 0) <= a_feed(i);
    vb(0, i) <= b_feed(i);
  end generate;

  rows : for r in 0 to N - 1 generate
    cols : for c in 0 to N - 1 generate
      edge : if corner : r = 0 and c = 0 generate
        kinds(1) <= 'C';
      elsif top : r = 0 generate
        kinds(1 + c) <= 'T';
      elsif left : c = 0 generate
        kinds(1 + r * N) <= 'L';
      else inner : generate
        kinds(1 + r * N + c) <= 'I';
      end generate;
      parity : case (r + c) mod 2 generate
        when even : 0 =>
          cell : entity work.pe generic map (ROW => r, COL => c, KIND => "even")
            port map (clk, rst, ha(r, c), vb(r, c), ha(r, c + 1), vb(r + 1, c), accs(r, c));
        when odd : others =>
          cell : entity work.pe generic map (r, c)
            port map (clk => clk, rst => rst, a_in => ha(r, c), b_in => vb(r, c),
                      a_out => ha(r, c + 1), b_out => vb(r + 1, c), acc => accs(r, c));
      end generate;
    end generate;
  end generate;

  feed : process
    variable t : integer;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    -- skewed feeding: row r of A enters at cycle k + r, column c of B at cycle k + c
    for cycle in 0 to 3 * N - 2 loop
      for i in 0 to N - 1 loop
        t := cycle - i;
        if t >= 0 and t < N then
          a_feed(i) <= to_signed(A(i, t), 8);
          b_feed(i) <= to_signed(B(t, i), 8);
        else
          a_feed(i) <= (others => '0');
          b_feed(i) <= (others => '0');
        end if;
      end loop;
      wait until rising_edge(clk);
    end loop;
    for cycle in 1 to N loop
      wait until rising_edge(clk);
    end loop;
    for i in 0 to N - 1 loop
      report "row " & integer'image(i) & ": " & integer'image(to_integer(accs(i, 0))) & " "
        & integer'image(to_integer(accs(i, 1))) & " " & integer'image(to_integer(accs(i, 2)));
    end loop;
    report "cell kinds " & kinds & ", grid " & integer'image(ha'length(1)) & "x" & integer'image(ha'length(2))
      & " last column " & integer'image(vb'right(2));
    finished <= true;
    wait;
  end process;
end architecture;
