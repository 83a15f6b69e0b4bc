library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity counter is
  generic (LIMIT : natural := 9);
  port (clk, en : in std_logic; q : out unsigned(3 downto 0); wrap : out std_logic);
end entity;
architecture rtl of counter is
  signal c : unsigned(3 downto 0) := x"0";
  constant MAXV : unsigned(3 downto 0) := to_unsigned(LIMIT, 4);
begin
  q <= c;
  wrap <= '1' when c = MAXV else '0';
  process (clk) begin
    if rising_edge(clk) then
      if en = '1' then
        if c = MAXV then c <= x"0"; else c <= c + 1; end if;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity clock_unit is
  port (clk : in std_logic; sec, min : out unsigned(3 downto 0));
end entity;
architecture str of clock_unit is
  signal w0, w1 : std_logic;
begin
  c_sec : entity work.counter generic map (LIMIT => 9) port map (clk, '1', sec, w0);
  c_min : entity work.counter generic map (LIMIT => 5) port map (clk, w0, min, w1);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal sec, min : unsigned(3 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.clock_unit port map (clk, sec, min);
  process
    alias en_min is <<signal .tb.dut.c_min.en : std_logic>>;
    alias q_sec is <<signal .tb.dut.c_sec.q : unsigned(3 downto 0)>>;
    alias w0 is <<signal .tb.dut.w0 : std_logic>>;
    constant lim : natural := <<constant .tb.dut.c_min.LIMIT : natural>>;
    constant maxv : unsigned(3 downto 0) := <<constant .tb.dut.c_min.MAXV : unsigned(3 downto 0)>>;
    variable wraps : natural := 0;
  begin
    report "min limit " & integer'image(lim) & " maxv " & to_hstring(maxv);
    for i in 1 to 200 loop
      wait until rising_edge(clk);
      if w0 = '1' then wraps := wraps + 1; end if;
      if i = 50 then
        en_min <= force in '1';      -- minutes count every cycle
      elsif i = 60 then
        en_min <= release in;
      elsif i = 100 then
        q_sec <= force out x"F";     -- the port seen outside reads F, the counter inside goes on
      elsif i = 110 then
        report "forced out: sec=" & to_hstring(sec) & " inside " & to_hstring(<<signal .tb.dut.c_sec.c : unsigned(3 downto 0)>>);
        q_sec <= release out;
      end if;
    end loop;
    report "sec " & to_hstring(sec) & " min " & to_hstring(min) & " wraps " & integer'image(wraps);
    stop <= true;
    wait;
  end process;
end architecture;
