-- A sequencer walks a constant table of command records and calls the BFM procedure each command names;
-- commands also come as text and are turned into enumeration values with 'value. A postponed process
-- checks at the end of each time step that the DUT's parity output agrees with its data, and the run
-- ends with std.env.finish once the table is done.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package seq_pkg is
  type cmd_kind is (nop, load, shift_left, shift_right, invert, expect, pause);
  type command is record
    kind : cmd_kind;
    arg : integer;
  end record;
  type program is array (natural range <>) of command;
  constant PROG : program := ((load, 16#81#), (shift_left, 1), (expect, 16#02#), (invert, 0),
                              (expect, 16#FD#), (pause, 3), (shift_right, 2), (expect, 16#3F#),
                              (load, 16#F0#), (expect, 16#0F#), (nop, 0));
  type dut_ctl is record
    op : std_logic_vector(1 downto 0);
    arg : std_logic_vector(7 downto 0);
    go : std_logic;
  end record;
  procedure apply(signal clk : in std_logic; signal ctl : out dut_ctl; op : std_logic_vector(1 downto 0);
                  arg : natural);
end package;

package body seq_pkg is
  procedure apply(signal clk : in std_logic; signal ctl : out dut_ctl; op : std_logic_vector(1 downto 0);
                  arg : natural) is
  begin
    ctl <= (op, std_logic_vector(to_unsigned(arg mod 256, 8)), '1');
    wait until rising_edge(clk);
    ctl.go <= '0';
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity shifter is
  port (clk : in std_logic; op : in std_logic_vector(1 downto 0); arg : in std_logic_vector(7 downto 0);
        go : in std_logic; q : out std_logic_vector(7 downto 0); parity : out std_logic);
end entity;

architecture rtl of shifter is
  signal r : unsigned(7 downto 0) := x"00";
begin
  process (clk)
  begin
    if rising_edge(clk) and go = '1' then
      case op is
        when "00" => r <= unsigned(arg);
        when "01" => r <= shift_left(r, to_integer(unsigned(arg)));
        when "10" => r <= shift_right(r, to_integer(unsigned(arg)));
        when others => r <= not r;
      end case;
    end if;
  end process;
  q <= std_logic_vector(r);
  parity <= xor r;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.seq_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal ctl : dut_ctl := ("00", x"00", '0');
  signal q : std_logic_vector(7 downto 0);
  signal parity : std_logic;
  signal errors : natural := 0;
begin
  clk <= not clk after 5 ns;
  dut : entity work.shifter port map (clk, ctl.op, ctl.arg, ctl.go, q, parity);

  parity_check : postponed process (q, parity)
  begin
    if now > 0 ns and parity /= (xor q) then
      report "parity " & std_logic'image(parity) & " for " & to_string(q) severity error;
    end if;
  end process;

  sequencer : process
    variable errs : natural := 0;
    procedure run(c : command) is
    begin
      case c.kind is
        when nop => null;
        when load => apply(clk, ctl, "00", c.arg);
        when shift_left => apply(clk, ctl, "01", c.arg);
        when shift_right => apply(clk, ctl, "10", c.arg);
        when invert => apply(clk, ctl, "11", c.arg);
        when pause =>
          for k in 1 to c.arg loop
            wait until rising_edge(clk);
          end loop;
        when expect =>
          wait for 1 ns;
          if unsigned(q) /= c.arg then
            errs := errs + 1;
            report "expected " & to_hstring(to_unsigned(c.arg, 8)) & ", got " & to_hstring(q) severity error;
          end if;
      end case;
    end procedure;
    constant SCRIPT : string := "load invert expect";
    variable start : positive := 1;
  begin
    wait until falling_edge(clk);
    for i in PROG'range loop
      run(PROG(i));
    end loop;
    -- the same commands written as words
    for i in SCRIPT'range loop
      if i = SCRIPT'right or SCRIPT(i + 1) = ' ' then
        report "word command " & cmd_kind'image(cmd_kind'value(SCRIPT(start to i))) & " at position "
          & integer'image(cmd_kind'pos(cmd_kind'value(SCRIPT(start to i))));
        case cmd_kind'value(SCRIPT(start to i)) is
          when load => run((load, 16#55#));
          when invert => run((invert, 0));
          when expect => run((expect, 16#AA#));
          when others => null;
        end case;
        start := i + 2;
      end if;
    end loop;
    report "sequence done with " & integer'image(errs) & " errors at " & time'image(now);
    std.env.finish;
  end process;
end architecture;
