-- Three instances of a pipelined signed multiply-accumulate with generic widths and depth (signed "*",
-- RESIZE to the accumulator width, a valid bit per stage), fed by a counter, clocked CYCLES times.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity mac is
  generic (W : positive := 12; ACC_W : positive := 40; DEPTH : positive := 3);
  port (clk, rst, en : in std_logic; a, b : in signed(W-1 downto 0); acc : out signed(ACC_W-1 downto 0);
        valid : out std_logic);
end entity;
architecture rtl of mac is
  type prod_arr is array (0 to DEPTH-1) of signed(2*W-1 downto 0);
  signal a_r, b_r : signed(W-1 downto 0);
  signal prod : prod_arr;
  signal vld : std_logic_vector(DEPTH downto 0);
  signal sum : signed(ACC_W-1 downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        a_r <= (others => '0'); b_r <= (others => '0');
        prod <= (others => (others => '0')); vld <= (others => '0'); sum <= (others => '0');
      else
        a_r <= a; b_r <= b;
        vld <= vld(DEPTH-1 downto 0) & en;
        prod(0) <= a_r * b_r;
        for i in 1 to DEPTH-1 loop
          prod(i) <= prod(i-1);
        end loop;
        if vld(DEPTH) = '1' then
          sum <= sum + resize(prod(DEPTH-1), ACC_W);
        end if;
      end if;
    end if;
  end process;
  acc <= sum;
  valid <= vld(DEPTH);
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 30000); end entity;
architecture sim of tb is
  signal clk, rst, en : std_logic := '0';
  signal cnt : unsigned(15 downto 0) := (others => '0');
  signal a12, b12 : signed(11 downto 0);
  signal a16, b16 : signed(15 downto 0);
  signal acc0 : signed(39 downto 0);
  signal acc1 : signed(47 downto 0);
  signal acc2 : signed(31 downto 0);
  signal v0, v1, v2 : std_logic;
begin
  a12 <= signed(cnt(11 downto 0)); b12 <= signed(cnt(15 downto 4));
  a16 <= signed(cnt); b16 <= signed(not cnt);
  en <= cnt(0) or cnt(3);
  m0 : entity work.mac port map (clk, rst, en, a12, b12, acc0, v0);
  m1 : entity work.mac generic map (W => 16, ACC_W => 48, DEPTH => 4) port map (clk, rst, en, a16, b16, acc1, v1);
  m2 : entity work.mac generic map (W => 12, ACC_W => 32, DEPTH => 2) port map (clk, rst, '1', b12, a12, acc2, v2);
  process begin
    rst <= '1';
    for i in 0 to CYCLES loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      if i = 2 then rst <= '0'; end if;
      cnt <= cnt + 13;
    end loop;
    report "acc " & to_hstring(acc0) & " " & to_hstring(acc1) & " " & to_hstring(acc2) & " " & std_logic'image(v0);
    wait;
  end process;
end architecture;
