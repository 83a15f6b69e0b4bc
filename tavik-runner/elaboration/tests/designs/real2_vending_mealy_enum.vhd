-- Teaching-style vending machine: Mealy outputs, two processes, enumerated coins and states, 'pos,
-- 'val, 'high and 'image in reports, others in case
entity vending is
  port (clk : in bit; coin_in : in integer range 0 to 3; sel : in boolean;
        vend : out boolean; change : out natural);
end vending;

architecture two_proc of vending is
  type state_t is (c0, c5, c10, c15, c20);
  signal state, nxt : state_t := c0;
begin
  regs : process (clk)
  begin
    if clk'event and clk = '1' then
      if state /= nxt then
        report "credit " & state_t'image(state) & " => " & state_t'image(nxt);
      end if;
      state <= nxt;
    end if;
  end process;

  logic : process (state, coin_in, sel)
    variable credit : natural;
  begin
    vend <= false;
    change <= 0;
    credit := state_t'pos(state) * 5 + coin_in * 5;
    case state is
      when c20 =>
        if sel then vend <= true; nxt <= c0; else nxt <= state; end if;
      when others =>
        if sel and credit >= 15 then
          vend <= true;
          change <= credit - 15;
          nxt <= c0;
        elsif credit / 5 > state_t'pos(state_t'high) then
          change <= credit - 20;
          nxt <= state_t'high;
        else
          nxt <= state_t'val(credit / 5);
        end if;
    end case;
  end process;
end two_proc;

entity tb is
end tb;

architecture test of tb is
  type coin_t is (none, nickel, dime, quarter_ish);
  type step_t is record
    coin : coin_t;
    sel : boolean;
  end record;
  type steps_t is array (positive range <>) of step_t;
  constant steps : steps_t := ((nickel, false), (dime, false), (none, true), (dime, false), (dime, true),
                               (quarter_ish, false), (dime, false), (none, true), (none, false));
  signal clk : bit := '0';
  signal coin : integer range 0 to 3 := 0;
  signal sel, vend : boolean := false;
  signal change : natural;
begin
  dut : entity work.vending port map (clk, coin, sel, vend, change);

  process
  begin
    for i in steps'range loop
      coin <= coin_t'pos(steps(i).coin);
      sel <= steps(i).sel;
      wait for 4 ns;
      report "step " & integer'image(i) & " " & coin_t'image(steps(i).coin) & " sel " & boolean'image(sel)
        & ": vend " & boolean'image(vend) & " change " & integer'image(change);
      clk <= '1'; wait for 5 ns; clk <= '0'; wait for 1 ns;
    end loop;
    wait;
  end process;
end test;
