-- Vending machine controller: state kept in a record, two-process style
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vend_pkg is
  type phase_t is (IDLE, COLLECT, VEND, CHANGE, FAULT);
  type coin_t is (NONE, NICKEL, DIME, QUARTER);
  type ctrl_t is record
    phase   : phase_t;
    credit  : unsigned(6 downto 0);
    change  : unsigned(6 downto 0);
    timeout : natural range 0 to 15;
  end record;
  constant CTRL_RESET : ctrl_t := (phase => IDLE, credit => (others => '0'), change => (others => '0'), timeout => 0);
  function value_of(c : coin_t) return natural;
end package;

package body vend_pkg is
  function value_of(c : coin_t) return natural is
  begin
    case c is
      when NONE => return 0;
      when NICKEL => return 5;
      when DIME => return 10;
      when QUARTER => return 25;
    end case;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vend_pkg.all;

entity vending is
  generic (PRICE : natural := 35; TIMEOUT_CYCLES : natural := 6);
  port (clk, rst : in std_logic;
        coin     : in coin_t;
        cancel   : in std_logic;
        dispense : out std_logic;
        coin_out : out std_logic;
        phase    : out phase_t);
end entity;

architecture two_proc of vending is
  signal r, rin : ctrl_t;
begin
  comb : process (r, coin, cancel)
    variable v : ctrl_t;
  begin
    v := r;
    dispense <= '0';
    coin_out <= '0';
    case r.phase is
      when IDLE =>
        if coin /= NONE then
          v.credit := to_unsigned(value_of(coin), v.credit'length);
          v.phase := COLLECT;
          v.timeout := 0;
        end if;
      when COLLECT =>
        if cancel = '1' then
          v.change := r.credit;
          v.credit := (others => '0');
          v.phase := CHANGE;
        elsif coin /= NONE then
          v.credit := r.credit + value_of(coin);
          v.timeout := 0;
          if v.credit >= PRICE then
            v.phase := VEND;
          end if;
        elsif r.timeout = TIMEOUT_CYCLES then
          v.phase := FAULT;
        else
          v.timeout := r.timeout + 1;
        end if;
      when VEND =>
        dispense <= '1';
        v.change := r.credit - PRICE;
        v.credit := (others => '0');
        v.phase := CHANGE;
      when CHANGE =>
        if r.change >= 5 then
          coin_out <= '1';
          v.change := r.change - 5;
        else
          v.phase := IDLE;
        end if;
      when FAULT =>
        v.change := r.credit;
        v.credit := (others => '0');
        v.phase := CHANGE;
    end case;
    rin <= v;
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        r <= CTRL_RESET;
      else
        r <= rin;
      end if;
    end if;
  end process;

  phase <= r.phase;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.vend_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal coin : coin_t := NONE;
  signal cancel : std_logic := '0';
  signal dispense, coin_out : std_logic;
  signal phase : phase_t;
  signal running : boolean := true;
  signal vends, nickels : natural := 0;
  type coins_t is array (natural range <>) of coin_t;

  procedure insert(signal c : out coin_t; seq : coins_t) is
  begin
    for i in seq'range loop
      c <= seq(i);
      wait until rising_edge(clk);
      c <= NONE;
      wait until rising_edge(clk);
    end loop;
  end procedure;
begin
  clk <= not clk after 5 ns when running;

  dut : entity work.vending port map (clk, rst, coin, cancel, dispense, coin_out, phase);

  count : process (clk)
  begin
    if rising_edge(clk) then
      if dispense = '1' then vends <= vends + 1; end if;
      if coin_out = '1' then nickels <= nickels + 1; end if;
    end if;
  end process;

  stim : process
    procedure settle is
    begin
      while phase /= IDLE loop
        wait until rising_edge(clk);
      end loop;
      wait until rising_edge(clk);
    end procedure;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    wait until rising_edge(clk);
    -- exact price
    insert(coin, (QUARTER, DIME));
    settle;
    assert vends = 1 and nickels = 0 report "exact price" severity error;
    -- overpay by 15
    insert(coin, (QUARTER, QUARTER));
    settle;
    assert vends = 2 and nickels = 3 report "change of 15: nickels " & natural'image(nickels) severity error;
    -- cancel returns credit
    insert(coin, (DIME, NICKEL));
    cancel <= '1';
    wait until rising_edge(clk);
    cancel <= '0';
    settle;
    assert vends = 2 and nickels = 6 report "cancel refund" severity error;
    -- timeout returns credit
    insert(coin, (1 => DIME));
    wait until phase = FAULT;
    report "fault after timeout at phase " & phase_t'image(phase);
    settle;
    assert vends = 2 and nickels = 8 report "timeout refund" severity error;
    report "vends=" & natural'image(vends) & " nickels=" & natural'image(nickels);
    running <= false;
    wait;
  end process;
end architecture;
