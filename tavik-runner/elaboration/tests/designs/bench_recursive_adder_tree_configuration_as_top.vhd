library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity adder_tree is
  generic (N : positive; W : positive := 8);
  port (inputs : in std_logic_vector(N * W - 1 downto 0); sum : out unsigned(W + 3 downto 0));
end entity;

architecture recursive of adder_tree is
begin
  leaf : if N = 1 generate
    sum <= resize(unsigned(inputs), W + 4);
  elsif N >= 2 generate
    constant NL : positive := N / 2;
    constant NR : positive := N - N / 2;
    signal sl, sr : unsigned(W + 3 downto 0);
  begin
    l : entity work.adder_tree generic map (N => NL, W => W)
      port map (inputs => inputs(NL * W - 1 downto 0), sum => sl);
    r : entity work.adder_tree generic map (N => NR, W => W)
      port map (inputs => inputs(N * W - 1 downto NL * W), sum => sr);
    sum <= sl + sr;
  end generate;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity scaler is
  generic (SHIFT : natural := 1; OFFSET : integer := 0);
  port (x : in unsigned(11 downto 0); y : out integer);
end entity;

architecture a of scaler is
begin
  y <= to_integer(shift_right(x, SHIFT)) + OFFSET;
end architecture;

architecture b of scaler is
begin
  y <= to_integer(shift_left(x, SHIFT)) - OFFSET;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity top is
end entity;

architecture sim of top is
  component scaler is
    generic (SHIFT : natural := 1);
    port (x : in unsigned(11 downto 0); y : out integer);
  end component;
  signal inputs : std_logic_vector(5 * 8 - 1 downto 0);
  signal sum : unsigned(11 downto 0);
  signal y1, y2 : integer;
  function to_level(i : integer) return std_logic is
  begin
    if i > 100 then return '1'; else return '0'; end if;
  end function;
  signal hi : std_logic;
begin
  tree : entity work.adder_tree generic map (N => 5) port map (inputs, sum);
  s1 : scaler generic map (SHIFT => 2) port map (x => sum, y => y1);
  s2 : scaler port map (x => sum, y => y2);
  hi <= to_level(y1);
  process
  begin
    for k in 1 to 3 loop
      for i in 0 to 4 loop
        inputs(i * 8 + 7 downto i * 8) <= std_logic_vector(to_unsigned(k * (i + 1) * 11, 8));
      end loop;
      wait for 1 ns;
      report "k=" & integer'image(k) & " sum=" & integer'image(to_integer(sum)) & " y1=" & integer'image(y1)
        & " y2=" & integer'image(y2) & " hi=" & std_logic'image(hi) & " " & top'path_name;
    end loop;
    wait;
  end process;
end architecture;

configuration tb of top is
  for sim
    for s1 : scaler
      use entity work.scaler(a) generic map (SHIFT => SHIFT, OFFSET => 1000);
    end for;
    for s2 : scaler
      use entity work.scaler(b) generic map (SHIFT => 3, OFFSET => 7);
    end for;
  end for;
end configuration;
