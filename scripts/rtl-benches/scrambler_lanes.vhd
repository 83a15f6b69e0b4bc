-- Six lanes of one scrambling datapath with a generic width (four of 16 bits, two of 32): std_logic_1164
-- "xor", "and", "or", "nand" and "not" on std_logic_vector registers and an unsigned "*" of two half-width
-- slices, lengths that come from the generic, fed by a counter, clocked CYCLES times.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity lane is
  generic (W : positive := 16);
  port (clk, rst : in std_logic; din : in std_logic_vector(W-1 downto 0); dout : out std_logic_vector(W-1 downto 0));
end entity;
architecture rtl of lane is
  signal key, state : std_logic_vector(W-1 downto 0);
  signal prod : unsigned(W-1 downto 0);
begin
  process (clk)
    variable t : std_logic_vector(W-1 downto 0);
  begin
    if rising_edge(clk) then
      if rst = '1' then
        key <= (others => '1'); state <= (others => '0'); prod <= (others => '0');
      else
        t := (din xor key) and not state;
        state <= t or (key nand din);
        key <= key(W-2 downto 0) & (key(W-1) xor t(0));
        prod <= unsigned(t(W/2-1 downto 0)) * unsigned(key(W-1 downto W/2));
      end if;
    end if;
  end process;
  dout <= state xor std_logic_vector(prod);
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 30000); end entity;
architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal cnt : unsigned(31 downto 0) := x"9E3779B9";
  type out16 is array (0 to 3) of std_logic_vector(15 downto 0);
  signal o16 : out16;
  signal o32a, o32b : std_logic_vector(31 downto 0);
begin
  g : for i in 0 to 3 generate
    l : entity work.lane port map (clk, rst, std_logic_vector(cnt(15 + i downto i)), o16(i));
  end generate;
  la : entity work.lane generic map (W => 32) port map (clk, rst, std_logic_vector(cnt), o32a);
  lb : entity work.lane generic map (W => 32) port map (clk, rst, std_logic_vector(not cnt), o32b);
  process begin
    rst <= '1';
    for i in 0 to CYCLES loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      if i = 2 then rst <= '0'; end if;
      cnt <= cnt + 1640531527;
    end loop;
    report "lanes " & to_hstring(o16(0)) & " " & to_hstring(o16(3)) & " " & to_hstring(o32a) & " " & to_hstring(o32b);
    wait;
  end process;
end architecture;
