library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity pwm is
  generic (BITS : positive := 8);
  port (clk, rst : in std_logic; duty : in natural range 0 to 2 ** BITS; en : in std_logic; o : out std_logic; wrap : out boolean);
end entity;
architecture rtl of pwm is
  signal cnt : unsigned(BITS - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then cnt <= (others => '0'); o <= '0';
      elsif en = '1' then
        cnt <= cnt + 1;
        o <= '1' when to_integer(cnt) < duty else '0';
      end if;
    end if;
  end process;
  wrap <= cnt = 2 ** BITS - 1;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity mult_pipe is
  generic (AW, BW : positive; STAGES : positive := 3);
  port (clk : in std_logic; a : in signed(AW - 1 downto 0); b : in signed(BW - 1 downto 0);
        p : out signed(AW + BW - 1 downto 0); vin : in std_logic; vout : out std_logic);
end entity;
architecture rtl of mult_pipe is
  type pipe_t is array (1 to STAGES) of signed(AW + BW - 1 downto 0);
  signal pipe : pipe_t := (others => (others => '0'));
  signal v : std_logic_vector(1 to STAGES) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      pipe(1) <= a * b;
      v(1) <= vin;
      for i in 2 to STAGES loop
        pipe(i) <= pipe(i - 1);
        v(i) <= v(i - 1);
      end loop;
    end if;
  end process;
  p <= pipe(STAGES);
  vout <= v(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal duty_v : std_logic_vector(7 downto 0) := x"40";
  signal pwm_o : std_logic_vector(3 downto 0);
  signal wraps : boolean;
  signal ab : std_logic_vector(15 downto 0) := (others => '0');
  signal prod : std_logic_vector(15 downto 0);
  signal prod_int : integer;
  signal vin, vout : std_logic := '0';
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  -- expressions, conversions and slices in port maps
  gp : for i in 0 to 3 generate
    u : entity work.pwm generic map (BITS => 6)
      port map (clk => clk, rst => rst, duty => to_integer(unsigned(duty_v(5 downto 0))) / (i + 1),
                en => '1', o => pwm_o(i), wrap => open);
  end generate;
  u4 : entity work.pwm generic map (6) port map (clk, rst, 0, '1', open, wraps);
  mp : entity work.mult_pipe generic map (AW => 8, BW => 8, STAGES => 4)
    port map (clk => clk, a => signed(ab(15 downto 8)), b => signed(ab(7 downto 0)),
              std_logic_vector(p) => prod, vin => vin, vout => vout);
  mp2 : entity work.mult_pipe generic map (AW => 8, BW => 8)
    port map (clk => clk, a => signed(ab(15 downto 8)), b => to_signed(-3, 8),
              to_integer(p) => prod_int, vin => '0', vout => open);

  process
    variable highs : integer_vector(0 to 3) := (others => 0);
    variable nwraps : natural := 0;
    type q_t is array (0 to 7) of integer;
    variable q : q_t;
    variable qh, qt : natural := 0;
    variable checked, errs : natural := 0;
    variable x, y : integer;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    for cyc in 0 to 4095 loop
      x := (cyc * 13) mod 256 - 128;
      y := (cyc * 7 + 3) mod 256 - 128;
      ab <= std_logic_vector(to_signed(x, 8)) & std_logic_vector(to_signed(y, 8));
      vin <= '1';
      q(qt) := x * y; qt := (qt + 1) mod 8;
      wait until rising_edge(clk);
      for i in 0 to 3 loop
        if pwm_o(i) = '1' then highs(i) := highs(i) + 1; end if;
      end loop;
      if wraps then nwraps := nwraps + 1; end if;
      if vout = '1' then
        if to_integer(signed(prod)) /= q(qh) then
          errs := errs + 1;
          if errs < 5 then report "product " & integer'image(to_integer(signed(prod))) & " expected " & integer'image(q(qh)) severity error; end if;
        end if;
        qh := (qh + 1) mod 8;
        checked := checked + 1;
      end if;
      if cyc = 1000 then duty_v <= x"10"; end if;
      if cyc = 2000 then duty_v <= x"3F"; end if;
      if cyc = 3000 then
        report "mp2 " & integer'image(prod_int);
      end if;
    end loop;
    report "pwm highs " & integer'image(highs(0)) & " " & integer'image(highs(1)) & " " & integer'image(highs(2)) & " " & integer'image(highs(3))
      & " wraps " & integer'image(nwraps) & "; products checked " & integer'image(checked) & " errors " & integer'image(errs);
    stop <= true;
    wait;
  end process;
end architecture;
