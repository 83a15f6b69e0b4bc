library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity pwm is
  generic (WIDTH : positive := 8; CENTER_ALIGNED : boolean := false);
  port (clk, rst : in std_logic; duty : in unsigned(WIDTH - 1 downto 0);
        pwm_out : out std_logic; period_end : out std_logic);
end entity;

architecture rtl of pwm is
  signal counter : unsigned(WIDTH - 1 downto 0) := (others => '0');
  signal duty_q  : unsigned(WIDTH - 1 downto 0) := (others => '0');
  signal down    : boolean := false;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      period_end <= '0';
      if rst = '1' then
        counter <= (others => '0');
        down <= false;
      elsif not CENTER_ALIGNED then
        counter <= counter + 1;
        if counter = (counter'range => '1') then
          duty_q <= duty;  -- new duty takes effect at a period boundary
          period_end <= '1';
        end if;
      else
        if down then
          counter <= counter - 1;
          if counter = 1 then
            down <= false;
            duty_q <= duty;
            period_end <= '1';
          end if;
        else
          counter <= counter + 1;
          if counter = (counter'range => '1') - 1 then
            down <= true;
          end if;
        end if;
      end if;
    end if;
  end process;
  pwm_out <= '1' when counter < duty_q else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal duty3 : unsigned(2 downto 0) := "000";
  signal duty4 : unsigned(3 downto 0) := x"0";
  signal dutyc : unsigned(3 downto 0) := x"0";
  signal p3, p4, pc, e3, e4, ec : std_logic;
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  u3 : entity work.pwm generic map (WIDTH => 3) port map (clk, rst, duty3, p3, e3);
  u4 : entity work.pwm generic map (4) port map (clk => clk, rst => rst, duty => duty4, pwm_out => p4,
                                                  period_end => e4);
  uc : entity work.pwm generic map (WIDTH => 4, CENTER_ALIGNED => true)
    port map (clk, rst, dutyc, pc, ec);

  process
    -- counts the high clocks of `p` over one period ending with `e`
    procedure measure(signal p, e : in std_logic; label_text : string) is
      variable high, total : natural := 0;
    begin
      wait until rising_edge(clk) and e = '1';
      loop
        wait until rising_edge(clk);
        total := total + 1;
        if p = '1' then
          high := high + 1;
        end if;
        exit when e = '1';
      end loop;
      report label_text & ": " & integer'image(high) & "/" & integer'image(total);
    end procedure;
  begin
    wait for 12 ns;
    rst <= '0';
    duty3 <= "011";
    duty4 <= x"C";
    dutyc <= x"5";
    measure(p3, e3, "3-bit duty 3");
    measure(p3, e3, "3-bit duty 3");
    measure(p4, e4, "4-bit duty 12");
    duty4 <= x"F";
    measure(p4, e4, "4-bit duty 12 then 15");
    measure(p4, e4, "4-bit duty 15");
    duty4 <= x"0";
    measure(p4, e4, "4-bit duty 15 then 0");
    measure(p4, e4, "4-bit duty 0");
    measure(pc, ec, "centre-aligned duty 5");
    dutyc <= x"A";
    measure(pc, ec, "centre-aligned duty 5 then 10");
    measure(pc, ec, "centre-aligned duty 10");
    running <= false;
    wait;
  end process;
end architecture;
