-- Four instances of an eight-stage numeric_std pipeline feeding an accumulator (RESIZE, TO_UNSIGNED and
-- unsigned "+" on 24-bit registers), clocked CYCLES times.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity acc_pipe is
  generic (W : natural := 16; STAGES : natural := 8);
  port (clk, rst : in std_logic; din : in unsigned(W-1 downto 0); dout : out unsigned(W+7 downto 0));
end entity;
architecture rtl of acc_pipe is
  type stage_arr is array (0 to STAGES-1) of unsigned(W+7 downto 0);
  signal pipe : stage_arr;
  signal acc : unsigned(W+7 downto 0);
  signal cnt : unsigned(7 downto 0);
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        pipe <= (others => (others => '0')); acc <= (others => '0'); cnt <= (others => '0');
      else
        cnt <= cnt + 1;
        pipe(0) <= resize(din, W+8) + cnt;
        for i in 1 to STAGES-1 loop
          pipe(i) <= pipe(i-1) + to_unsigned(i, W+8);
        end loop;
        acc <= acc + pipe(STAGES-1);
      end if;
    end if;
  end process;
  dout <= acc;
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is generic (CYCLES : natural := 25000); end entity;
architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal din : unsigned(15 downto 0) := (others => '0');
  signal d0, d1, d2, d3 : unsigned(23 downto 0);
begin
  u0 : entity work.acc_pipe port map (clk, rst, din, d0);
  u1 : entity work.acc_pipe port map (clk, rst, din + 1, d1);
  u2 : entity work.acc_pipe port map (clk, rst, din + 2, d2);
  u3 : entity work.acc_pipe port map (clk, rst, din + 3, d3);
  process begin
    rst <= '1';
    for i in 0 to CYCLES loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      if i = 2 then rst <= '0'; end if;
      din <= din + 7;
    end loop;
    report "acc " & to_hstring(d0) & " " & to_hstring(d1) & " " & to_hstring(d2) & " " & to_hstring(d3);
    wait;
  end process;
end architecture;
