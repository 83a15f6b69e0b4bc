library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity divider is
  generic (w : positive := 8);
  port (
    clk, start : in std_logic;
    dividend, divisor : in std_logic_vector(w - 1 downto 0);
    quotient, remainder : out std_logic_vector(w - 1 downto 0);
    ready : out std_logic
  );
end entity;

architecture rtl of divider is
begin
  process (clk)
    variable r : std_logic_vector(w downto 0);
    variable q : std_logic_vector(w - 1 downto 0);
    variable d : std_logic_vector(w downto 0);
    variable step : integer range 0 to w;
    variable active : boolean := false;
  begin
    if clk'event and clk = '1' then
      ready <= '0';
      if start = '1' then
        r := (others => '0');
        q := dividend;
        d := '0' & divisor;
        step := w;
        active := true;
      elsif active then
        r := r(w - 1 downto 0) & q(w - 1);
        q := q(w - 2 downto 0) & '0';
        if r >= d then
          r := r - d;
          q(0) := '1';
        end if;
        step := step - 1;
        if step = 0 then
          active := false;
          quotient <= q;
          remainder <= r(w - 1 downto 0);
          ready <= '1';
        end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  constant w : positive := 10;
  signal clk, start, ready : std_logic := '0';
  signal a, b, q, r : std_logic_vector(w - 1 downto 0);
  signal halt : boolean := false;
begin
  clk <= not clk after 5 ns when not halt;
  dut : entity work.divider generic map (w) port map (clk, start, a, b, q, r, ready);

  process
    type cases_t is array (natural range <>) of integer;
    constant xs : cases_t := (1000, 1023, 7, 512, 999);
    constant ys : cases_t := (7, 1, 9, 512, 33);
    variable errors : natural := 0;
  begin
    for i in xs'range loop
      a <= conv_std_logic_vector(xs(i), w);
      b <= conv_std_logic_vector(ys(i), w);
      start <= '1';
      wait until clk'event and clk = '1';
      start <= '0';
      wait until ready = '1';
      report integer'image(xs(i)) & " / " & integer'image(ys(i)) & " = " & integer'image(conv_integer(q))
        & " r " & integer'image(conv_integer(r));
      if conv_integer(q) /= xs(i) / ys(i) or conv_integer(r) /= xs(i) mod ys(i) then
        errors := errors + 1;
      end if;
      wait until clk'event and clk = '1';
    end loop;
    report "errors " & integer'image(errors);
    halt <= true;
    wait;
  end process;
end architecture;
