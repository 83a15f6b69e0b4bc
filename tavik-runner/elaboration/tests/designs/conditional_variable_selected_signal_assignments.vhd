library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  type opcode_t is (op_add, op_sub, op_and, op_or, op_shl, op_nop);
  signal result_sig : unsigned(7 downto 0);
  signal op_sig : opcode_t := op_nop;
  signal flags : std_logic_vector(1 downto 0);
begin
  -- Concurrent selected and conditional assignments with several choices per alternative.
  with op_sig select flags <=
    "01" when op_add | op_sub,
    "10" when op_and | op_or,
    "11" when op_shl,
    "00" when others;

  process
    variable a, b, r : unsigned(7 downto 0);
    variable op : opcode_t;
    variable sign : character;
    variable count : natural;
    variable name : string(1 to 3);
  begin
    a := x"3C";
    b := x"0F";
    for i in opcode_t loop
      op := i;
      case op is
        when op_add => r := a + b; name := "ADD";
        when op_sub => r := a - b; name := "SUB";
        when op_and => r := a and b; name := "AND";
        when op_or => r := a or b; name := "OR ";
        when op_shl => r := shift_left(a, 1); name := "SHL";
        when op_nop => r := a; name := "---";
      end case;
      sign := '+' when r > a else '-' when r < a else '=';
      op_sig <= op;
      result_sig <= r;
      wait for 1 ns;
      report name & " " & to_hstring(a) & "," & to_hstring(b) & " -> " & to_hstring(result_sig)
        & " " & sign & " flags " & to_string(flags);
    end loop;

    count := 0;
    for i in 0 to 20 loop
      count := count + 1 when i mod 3 = 0 else count;
    end loop;
    report "multiples of three up to 20: " & integer'image(count);

    -- A conditional signal assignment inside a process, and a selected one with matching.
    result_sig <= x"AA" when count > 5 else x"55";
    wait for 1 ns;
    report "sequential conditional signal assignment: " & to_hstring(result_sig);
    if ?? (std_logic_vector(result_sig(1 downto 0)) ?= "1-") then
      result_sig <= x"01";
    elsif ?? (std_logic_vector(result_sig(1 downto 0)) ?= "01") then
      result_sig <= x"02";
    else
      result_sig <= x"03";
    end if;
    wait for 1 ns;
    report "matching equality on a slice: " & to_hstring(result_sig);
    wait;
  end process;
end architecture sim;
