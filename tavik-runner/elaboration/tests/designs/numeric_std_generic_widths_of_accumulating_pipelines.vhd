-- Three instances of different widths of one accumulating pipeline: TO_UNSIGNED (i, W + 8), RESIZE to the
-- accumulator width and signed "+" and "-" whose sizes come from the generics, clocked 40 times.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity acc_stage is
  generic (W : positive; ACC_W : positive; STAGES : positive := 3);
  port (clk, rst : in std_logic; din : in unsigned(W-1 downto 0); acc : out signed(ACC_W-1 downto 0);
        low : out boolean);
end entity;
architecture rtl of acc_stage is
  type stage_arr is array (0 to STAGES-1) of unsigned(W+7 downto 0);
  signal pipe : stage_arr;
  signal sum : signed(ACC_W-1 downto 0) := (others => '0');
begin
  process (clk) begin
    if rising_edge(clk) then
      if rst = '1' then
        pipe <= (others => (others => '0'));
        sum <= (others => '0');
      else
        pipe(0) <= resize(din, W+8) + to_unsigned(3, W+8);
        for i in 1 to STAGES-1 loop
          pipe(i) <= pipe(i-1) + to_unsigned(i, W+8);
        end loop;
        if pipe(STAGES-1)(0) = '1' then
          sum <= sum + signed(resize(pipe(STAGES-1), ACC_W));
        else
          sum <= sum - resize(signed(pipe(STAGES-1)), ACC_W) - to_signed(-7, ACC_W);
        end if;
      end if;
    end if;
  end process;
  acc <= sum;
  low <= sum < to_signed(0, ACC_W) and resize(sum, W) /= to_signed(0, W);
end architecture;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, rst : std_logic := '0';
  signal cnt : unsigned(31 downto 0) := x"FFFFFFF0";
  signal a0 : signed(11 downto 0);
  signal a1 : signed(39 downto 0);
  signal a2 : signed(63 downto 0);
  signal l0, l1, l2 : boolean;
begin
  u0 : entity work.acc_stage generic map (W => 4, ACC_W => 12) port map (clk, rst, cnt(3 downto 0), a0, l0);
  u1 : entity work.acc_stage generic map (W => 24, ACC_W => 40, STAGES => 4)
    port map (clk, rst, cnt(23 downto 0), a1, l1);
  u2 : entity work.acc_stage generic map (W => 56, ACC_W => 64, STAGES => 2)
    port map (clk, rst, cnt & cnt(23 downto 0), a2, l2);
  process begin
    rst <= '1';
    for i in 0 to 40 loop
      clk <= '0'; wait for 5 ns; clk <= '1'; wait for 5 ns;
      if i = 1 then rst <= '0'; end if;
      cnt <= cnt + 1640531527;
      if i mod 10 = 9 then
        report "i=" & integer'image(i) & " " & to_hstring(a0) & " " & to_hstring(a1) & " " & to_hstring(a2) &
               " " & boolean'image(l0) & " " & boolean'image(l1) & " " & boolean'image(l2);
      end if;
    end loop;
    wait;
  end process;
end architecture;
