library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity counter is
  generic (WIDTH : positive := 4; UP : boolean := true; WRAP : natural := 0);
  port (clk, rst, en : in std_logic; q : out unsigned(WIDTH - 1 downto 0); tc : out std_logic);
end entity;

architecture rtl of counter is
  signal cnt : unsigned(WIDTH - 1 downto 0);
  function limit_of(w, wrap : natural) return unsigned is
  begin
    if wrap /= 0 then
      return to_unsigned(wrap, w);
    end if;
    return to_unsigned(2 ** w - 1, w);
  end function;
  constant LIMIT : unsigned(WIDTH - 1 downto 0) := limit_of(WIDTH, WRAP);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        cnt <= (others => '0') when UP else LIMIT;
      elsif en = '1' then
        if UP then
          cnt <= (others => '0') when cnt = LIMIT else cnt + 1;
        else
          cnt <= LIMIT when cnt = 0 else cnt - 1;
        end if;
      end if;
    end if;
  end process;
  q <= cnt;
  tc <= '1' when (UP and cnt = LIMIT) or (not UP and cnt = 0) else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity cascade is
  generic (STAGES : positive := 3);
  port (clk, rst : in std_logic; value : out std_logic_vector(4 * STAGES - 1 downto 0); carry : out std_logic);
end entity;

architecture rtl of cascade is
  signal en : std_logic_vector(0 to STAGES);
begin
  en(0) <= '1';
  g : for i in 0 to STAGES - 1 generate
    signal q : unsigned(3 downto 0);
    signal tc : std_logic;
  begin
    c : entity work.counter generic map (WIDTH => 4, UP => true, WRAP => 9) port map (clk, rst, en(i), q, tc);
    en(i + 1) <= en(i) and tc;
    value(4 * i + 3 downto 4 * i) <= std_logic_vector(q);
  end generate;
  carry <= en(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst : std_logic := '1';
  signal value : std_logic_vector(11 downto 0);
  signal carry : std_logic;
  signal dq : unsigned(2 downto 0);
  signal dtc : std_logic;
  signal stop : boolean := false;
  function bcd(v : std_logic_vector) return natural is
    variable r : natural := 0;
  begin
    for i in v'length / 4 - 1 downto 0 loop
      r := r * 10 + to_integer(unsigned(v(4 * i + 3 downto 4 * i)));
    end loop;
    return r;
  end function;
begin
  clk <= not clk after 1 ns when not stop;
  dut : entity work.cascade generic map (STAGES => 3) port map (clk, rst, value, carry);
  down : entity work.counter generic map (WIDTH => 3, UP => false) port map (clk, rst, '1', dq, dtc);

  process
    variable carries : natural := 0;
  begin
    wait for 3 ns;
    rst <= '0';
    for i in 1 to 1234 loop
      wait until rising_edge(clk);
      if carry = '1' then
        carries := carries + 1;
      end if;
      if i mod 250 = 0 or i = 1000 or i = 1001 then
        report "i=" & integer'image(i) & " bcd=" & integer'image(bcd(value)) & " hex=" & to_hstring(value)
          & " down=" & integer'image(to_integer(dq)) & " dtc=" & to_string(dtc);
      end if;
    end loop;
    report "carries " & integer'image(carries);
    stop <= true;
    wait;
  end process;
end architecture;
