-- Peripheral code in the old vendor-template style: std_logic_arith with
-- std_logic_unsigned, conv_integer on address slices, conv_std_logic_vector
-- for constants, ext and sxt for widening, "+" on std_logic_vector, and
-- clk'event and clk = '1' edges. A timer with a prescaler and auto-reload,
-- a register file read mux and a signed offset adder are checked by a bench
-- that also uses the same packages.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity legacy_timer is
  port (clk, rst : in std_logic;
        we : in std_logic;
        addr : in std_logic_vector(1 downto 0);
        din : in std_logic_vector(7 downto 0);
        dout : out std_logic_vector(15 downto 0);
        tick : out std_logic);
end entity;

architecture behavioral of legacy_timer is
  signal prescale : std_logic_vector(3 downto 0) := (others => '0');
  signal presc_cnt : std_logic_vector(3 downto 0) := (others => '0');
  signal reload, count : std_logic_vector(15 downto 0) := (others => '0');
  signal offset : std_logic_vector(7 downto 0) := (others => '0');
  signal ticks : std_logic_vector(7 downto 0) := (others => '0');
  signal running : std_logic := '0';
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      tick <= '0';
      if rst = '1' then
        running <= '0';
        count <= conv_std_logic_vector(0, 16);
        ticks <= (others => '0');
      else
        if we = '1' then
          case conv_integer(addr) is
            when 0 => prescale <= din(3 downto 0); running <= din(7);
            when 1 => reload <= reload(15 downto 8) & din;
            when 2 => reload(15 downto 8) <= din;
            when others => offset <= din;
          end case;
        end if;
        if running = '1' then
          if presc_cnt = prescale then
            presc_cnt <= (others => '0');
            if count = 0 then
              count <= reload;
              tick <= '1';
              ticks <= ticks + 1;
            else
              count <= count - 1;
            end if;
          else
            presc_cnt <= presc_cnt + "01";
          end if;
        end if;
      end if;
    end if;
  end process;

  with addr select
    dout <= ext(ticks, 16) when "00",
            reload when "01",
            count when "10",
            count + sxt(offset, 16) when others;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal we, tick : std_logic := '0';
  signal addr : std_logic_vector(1 downto 0) := "00";
  signal din : std_logic_vector(7 downto 0) := (others => '0');
  signal dout : std_logic_vector(15 downto 0);
  signal ticks_seen : integer := 0;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.legacy_timer port map (clk, rst, we, addr, din, dout, tick);

  process (clk)
  begin
    if clk'event and clk = '1' and tick = '1' then
      ticks_seen <= ticks_seen + 1;
    end if;
  end process;

  process
    procedure wr(a : integer; d : integer) is
    begin
      wait until clk'event and clk = '0';
      we <= '1'; addr <= conv_std_logic_vector(a, 2); din <= conv_std_logic_vector(d, 8);
      wait until clk'event and clk = '0';
      we <= '0';
    end procedure;
    variable v : integer;
  begin
    wait for 20 ns;
    rst <= '0';
    wr(2, 0);          -- reload high byte 0
    wr(1, 5);          -- reload 5
    wr(3, -3);         -- offset -3 (sign-extended on read)
    wr(0, 16#81#);     -- prescale 1, run
    wait for 400 ns;
    wr(0, 0);          -- stop
    addr <= "00";
    wait for 1 ns;
    v := conv_integer(dout);
    report "ticks counted by timer " & integer'image(v) & ", by bench " & integer'image(ticks_seen);
    assert v = ticks_seen report "tick counters disagree" severity error;
    assert v = 4 report "unexpected tick count" severity error;
    addr <= "01"; wait for 1 ns;
    assert conv_integer(dout) = 5 report "reload readback" severity error;
    addr <= "10"; wait for 1 ns;
    v := conv_integer(dout);
    addr <= "11"; wait for 1 ns;
    report "count " & integer'image(v) & ", count+offset " & integer'image(conv_integer(signed(dout)));
    assert conv_integer(signed(dout)) = v - 3 report "signed offset" severity error;
    assert conv_integer(unsigned(sxt("1010", 8))) = 250 and conv_integer(ext("1010", 8)) = 10
      report "sxt/ext" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
