library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package acc_pkg is
  type opcode_t is (NOP, LDA, STA, ADD, SUB, AND_OP, OR_OP, JMP, JZ, JN, OUTC, SHL, SHR, INC, DEC, HLT);
  subtype byte is std_logic_vector(7 downto 0);
  type mem_t is array (0 to 255) of byte;
  function enc(op : opcode_t; arg : natural := 0) return byte;
  function op_of(b : byte) return opcode_t;
end package;
package body acc_pkg is
  function enc(op : opcode_t; arg : natural := 0) return byte is
  begin
    return std_logic_vector(to_unsigned(opcode_t'pos(op), 4)) & std_logic_vector(to_unsigned(arg, 4));
  end function;
  function op_of(b : byte) return opcode_t is
  begin
    return opcode_t'val(to_integer(unsigned(b(7 downto 4))));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
use work.acc_pkg.all;
entity tb is end;
architecture sim of tb is
  -- two-byte instructions: opcode nibble + page, then address/immediate byte
  signal mem : mem_t := (
    0 => enc(LDA), 1 => x"F0",        -- acc = [F0] (count)
    2 => enc(JZ), 3 => x"14",         -- if zero goto 20
    4 => enc(LDA), 5 => x"F1",        -- acc = [F1] (char)
    6 => enc(OUTC), 7 => x"00",
    8 => enc(INC), 9 => x"00",
    10 => enc(STA), 11 => x"F1",
    12 => enc(LDA), 13 => x"F0",
    14 => enc(DEC), 15 => x"00",
    16 => enc(STA), 17 => x"F0",
    18 => enc(JMP), 19 => x"02",
    20 => enc(LDA), 21 => x"F2",
    22 => enc(SHL), 23 => x"00",
    24 => enc(SHR), 25 => x"00",
    26 => enc(JN), 27 => x"1E",
    28 => enc(HLT), 29 => x"00",
    30 => enc(OUTC), 31 => x"00",
    32 => enc(HLT), 33 => x"01",
    16#F0# => x"06", 16#F1# => x"41", 16#F2# => x"C1",
    others => enc(NOP));
  signal clk : std_logic := '0';
  signal running : boolean := true;
  signal acc : signed(7 downto 0) := (others => '0');
  signal pc : unsigned(7 downto 0) := (others => '0');
  type phase_t is (FETCH_OP, FETCH_ARG, EXEC);
  signal phase : phase_t := FETCH_OP;
  signal op : opcode_t := NOP;
  signal arg : byte;
  signal trace : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  process (clk)
    variable l : line;
  begin
    if rising_edge(clk) then
      case phase is
        when FETCH_OP => op <= op_of(mem(to_integer(pc))); pc <= pc + 1; phase <= FETCH_ARG;
        when FETCH_ARG => arg <= mem(to_integer(pc)); pc <= pc + 1; phase <= EXEC;
        when EXEC =>
          phase <= FETCH_OP;
          trace <= trace + 1;
          case op is
            when NOP => null;
            when LDA => acc <= signed(mem(to_integer(unsigned(arg))));
            when STA => mem(to_integer(unsigned(arg))) <= std_logic_vector(acc);
            when ADD => acc <= acc + signed(mem(to_integer(unsigned(arg))));
            when SUB => acc <= acc - signed(mem(to_integer(unsigned(arg))));
            when AND_OP => acc <= acc and signed(arg);
            when OR_OP => acc <= acc or signed(arg);
            when JMP => pc <= unsigned(arg);
            when JZ => if acc = 0 then pc <= unsigned(arg); end if;
            when JN => if acc < 0 then pc <= unsigned(arg); end if;
            when OUTC =>
              write(l, character'val(to_integer(unsigned(acc))));
              writeline(output, l);
            when SHL => acc <= acc sla 1;
            when SHR => acc <= acc sra 2;
            when INC => acc <= acc + 1;
            when DEC => acc <= acc - 1;
            when HLT =>
              report "HLT " & to_hstring(arg) & " acc=" & integer'image(to_integer(acc)) & " op=" & opcode_t'image(op)
                & " next=" & opcode_t'image(opcode_t'succ(op_of(mem(to_integer(pc)))));
              running <= false;
          end case;
      end case;
    end if;
  end process;
  process begin
    wait until not running;
    report "trace " & integer'image(trace) & " acc " & to_string(acc) & " count " & to_hstring(mem(16#F0#)) & " char " & to_hstring(mem(16#F1#));
    assert acc = -32 report "acc wrong: " & integer'image(to_integer(acc)) severity failure;
    wait;
  end process;
end;
