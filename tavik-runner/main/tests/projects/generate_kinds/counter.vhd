library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (WIDTH : positive := 4; KIND : string := "binary");
  port (clk : in std_ulogic; q : buffer unsigned(WIDTH - 1 downto 0) := (others => '0'));
begin
  assert KIND = "binary" or KIND = "gray" or KIND = "onehot" report "unknown KIND " & KIND severity failure;
  watch : process (clk) is
  begin
    if rising_edge(clk) and q = 0 then
      report KIND & " counter at zero, " & time'image(now);
    end if;
  end process;
end entity counter;

architecture rtl of counter is
  signal n : unsigned(WIDTH - 1 downto 0) := (others => '0');
begin
  g : if KIND = "binary" generate
    q <= n when rising_edge(clk);
  elsif gray : KIND = "gray" generate
    q <= (n xor shift_right(n, 1)) when rising_edge(clk);
  else onehot : generate
    signal r : unsigned(WIDTH - 1 downto 0) := (0 => '1', others => '0');
  begin
    r <= rotate_left(r, 1) when rising_edge(clk);
    q <= r;
  end generate;
  n <= n + 1 when rising_edge(clk);
end architecture rtl;
