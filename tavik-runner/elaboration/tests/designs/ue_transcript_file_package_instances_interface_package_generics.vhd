-- Pieces that verification packages lean on: a transcript file declared in a package and opened by a
-- procedure, generic packages instantiated as library units and handed to an entity as an interface
-- package, matching case and selected variable assignments in a decoder model, external names through
-- a package path, and std.env's resolution limit.
library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;

package transcript_pkg is
  file transcript : text;
  procedure transcript_open(name : string);
  procedure print(msg : string);
  procedure transcript_close;
end package;

package body transcript_pkg is
  procedure transcript_open(name : string) is
    variable status : file_open_status;
  begin
    file_open(status, transcript, name, write_mode);
    assert status = open_ok report "transcript not opened" severity failure;
  end procedure;

  procedure print(msg : string) is
    variable l : line;
  begin
    write(l, msg);
    writeline(transcript, l);
  end procedure;

  procedure transcript_close is
  begin
    file_close(transcript);
  end procedure;
end package body;

package counter_generic_pkg is
  generic (START : integer; STEP : integer; NAME : string);
  function nth(n : natural) return integer;
  constant TAG : string := NAME & "[" & integer'image(START) & "+" & integer'image(STEP) & "n]";
end package;

package body counter_generic_pkg is
  function nth(n : natural) return integer is
  begin
    return START + n * STEP;
  end function;
end package body;

package evens_pkg is new work.counter_generic_pkg generic map (START => 0, STEP => 2, NAME => "evens");
package odds_pkg is new work.counter_generic_pkg generic map (START => 1, STEP => 2, NAME => "odds");

library ieee;
use ieee.std_logic_1164.all;
use work.transcript_pkg.all;

entity sequence_checker is
  generic (package seq is new work.counter_generic_pkg generic map (<>); COUNT : positive);
  port (total : out integer);
end entity;

architecture a of sequence_checker is
begin
  process
    variable sum : integer := 0;
  begin
    -- the bench opens the transcript in its first run
    wait for 0 ns;
    for i in 0 to COUNT - 1 loop
      sum := sum + seq.nth(i);
    end loop;
    print(seq.TAG & " sum of " & integer'image(COUNT) & " = " & integer'image(sum));
    total <= sum;
    wait;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

package decode_consts is
  constant OPCODE_WIDTH : positive := 4;
end package;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.transcript_pkg.all;

entity tb is
end entity;

architecture test of tb is
  signal even_total, odd_total : integer;
  type class_t is (ALU, LOAD, STORE, BRANCH, ILLEGAL);
begin
  evens : entity work.sequence_checker generic map (seq => work.evens_pkg, COUNT => 5) port map (even_total);
  odds : entity work.sequence_checker generic map (seq => work.odds_pkg, COUNT => 4) port map (odd_total);

  main : process
    variable op : std_logic_vector(3 downto 0);
    variable class : class_t;
    variable weight : natural;
    variable l : line;
    variable n : natural := 0;
    alias width is <<constant @work.decode_consts.OPCODE_WIDTH : positive>>;
    constant ops : std_logic_vector(0 to 23) := x"0395AF";
  begin
    transcript_open("transcript.txt");
    print("resolution limit " & time'image(std.env.resolution_limit));
    print("opcode width through an external name " & integer'image(width));
    for i in 0 to 5 loop
      op := ops(4 * i to 4 * i + 3);
      case? op is
        when "00--" => class := ALU;
        when "010-" => class := LOAD;
        when "0110" | "0111" => class := STORE;
        when "1---" => class := BRANCH;
        when others => class := ILLEGAL;
      end case?;
      with class select weight :=
        1 when ALU,
        3 when LOAD | STORE,
        2 when BRANCH,
        0 when others;
      print("op " & to_string(op) & " class " & class_t'image(class) & " weight " & integer'image(weight));
    end loop;
    wait for 1 ns;
    print("totals " & integer'image(even_total) & " " & integer'image(odd_total));
    transcript_close;
    -- read the transcript back and show it
    file_open(transcript, "transcript.txt", read_mode);
    while not endfile(transcript) loop
      readline(transcript, l);
      n := n + 1;
      write(l, string'(" <" & integer'image(n) & ">"), left);
      writeline(output, l);
    end loop;
    transcript_close;
    assert even_total = 20 and odd_total = 16 report "sequence sums" severity error;
    wait;
  end process;
end architecture;
