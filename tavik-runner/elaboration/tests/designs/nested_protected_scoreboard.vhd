-- A procedure declared in a process that uses a process variable of a protected type: a scoreboard that
-- the stimulus side fills and the checking side empties, counting mismatches in a process variable.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package sb_pkg is
  type scoreboard is protected
    procedure push(v : integer);
    impure function pop return integer;
    impure function size return natural;
  end protected;
end package;
package body sb_pkg is
  type scoreboard is protected body
    type int_arr is array (0 to 15) of integer;
    variable items : int_arr;
    variable head, tail : natural := 0;
    procedure push(v : integer) is begin items(tail) := v; tail := tail + 1; end;
    impure function pop return integer is
      variable v : integer;
    begin
      v := items(head); head := head + 1; return v;
    end;
    impure function size return natural is begin return tail - head; end;
  end protected body;
end package body;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.sb_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal data : unsigned(7 downto 0) := (others => '0');
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  process
    variable sb : scoreboard;
    variable mismatches : natural := 0;
    procedure expect(v : natural) is begin sb.push(v); end;
    procedure drive(v : natural) is
    begin
      expect(v);
      data <= to_unsigned(v, data'length);
      wait until rising_edge(clk);
    end procedure;
    procedure compare(got : unsigned) is
      variable want : integer;
    begin
      want := sb.pop;
      if to_integer(got) /= want then
        mismatches := mismatches + 1;
        report "mismatch: got " & integer'image(to_integer(got)) & " want " & integer'image(want) severity error;
      end if;
    end procedure;
  begin
    drive(3);
    compare(data);
    drive(7);
    compare(data + 1);
    drive(9);
    report "pending " & integer'image(sb.size);
    compare(data);
    report "mismatches " & integer'image(mismatches) & " pending " & integer'image(sb.size);
    done <= true;
    wait;
  end process;
end;
