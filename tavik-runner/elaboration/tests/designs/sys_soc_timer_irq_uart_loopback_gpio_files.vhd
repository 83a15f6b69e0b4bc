library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.soc_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  type scoreboard_t is protected
    procedure expect(name : string; got, want : integer);
    impure function failures return natural;
    impure function checks return natural;
  end protected;

  type scoreboard_t is protected body
    variable n_checks, n_fail : natural := 0;
    procedure expect(name : string; got, want : integer) is
      variable l : line;
    begin
      n_checks := n_checks + 1;
      if got /= want then
        n_fail := n_fail + 1;
        report name & ": got " & integer'image(got) & ", expected " & integer'image(want) severity error;
      else
        write(l, string'("ok   "));
        write(l, name, left, 12);
        write(l, got, right, 6);
        writeline(output, l);
      end if;
    end procedure;
    impure function failures return natural is
    begin
      return n_fail;
    end function;
    impure function checks return natural is
    begin
      return n_checks;
    end function;
  end protected body;

  shared variable sb : scoreboard_t;

  constant CLK_PERIOD : time := 10 ns;
  constant BIT_CLKS   : positive := 8;
  signal clk      : std_logic := '0';
  signal rst      : std_logic := '1';
  signal line_s   : std_logic;
  signal gpio_out : std_logic_vector(7 downto 0);
  signal gpio_in  : std_logic_vector(7 downto 0) := x"A5";
  signal halted   : std_logic;
  signal done     : boolean := false;
  signal ram_dump : ram_t(0 to 63);
begin
  clk <= not clk after CLK_PERIOD / 2 when not done;

  dut : entity work.soc_top
    generic map (CLKS_PER_BIT => BIT_CLKS)
    port map (clk => clk, rst => rst, uart_tx => line_s, uart_rx => line_s,
              gpio_out => gpio_out, gpio_in => gpio_in, halted => halted, ram_dump => ram_dump);

  -- decodes the serial line and prints each character
  uart_monitor : process
    variable l : line;
    variable ch : std_logic_vector(7 downto 0);
  begin
    wait until line_s = '0';
    wait for CLK_PERIOD * BIT_CLKS * 3 / 2;
    for i in 0 to 7 loop
      ch(i) := line_s;
      wait for CLK_PERIOD * BIT_CLKS;
    end loop;
    assert line_s = '1' report "uart: missing stop bit" severity error;
    write(l, string'("uart: '") & character'val(to_integer(unsigned(ch))) & "' 0x" & to_hex(ch) & " at ");
    write(l, now, right, 10, ns);
    writeline(output, l);
  end process;

  checker : block
    alias ram is ram_dump;
  begin
  stim : process
    variable l : line;
  begin
    rst <= '1';
    wait for 3 * CLK_PERIOD;
    wait until rising_edge(clk);
    rst <= '0';
    wait until halted = '1' for 50 us;
    assert halted = '1' report "cpu did not halt" severity failure;
    sb.expect("sum", to_integer(signed(ram(0))), 55);
    sb.expect("ticks", to_integer(signed(ram(1))), 5);
    sb.expect("echo0", to_integer(signed(ram(2))), character'pos('H'));
    sb.expect("echo1", to_integer(signed(ram(3))), character'pos('i'));
    sb.expect("gpio_in", to_integer(signed(ram(4))), 16#A5#);
    sb.expect("gpio_out", to_integer(unsigned(gpio_out)), 16#C7#);
    write(l, string'("checks "));
    write(l, sb.checks);
    write(l, string'(", failures "));
    write(l, sb.failures);
    write(l, string'(", halted at "));
    write(l, now);
    writeline(output, l);
    done <= true;
    if sb.failures /= 0 then
      report "scoreboard failures" severity failure;
    end if;
    std.env.finish;
  end process;
  end block;
end architecture;
