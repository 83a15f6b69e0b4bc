-- Selected and matching selected signal assignments in a process, a matching case statement, a conditional variable assignment, and a concurrent assertion that counts its evaluations in a shared variable.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type bus_t is record
    addr : std_logic_vector(3 downto 0);
    we, req, ack : std_logic;
  end record;
  constant IDLE : bus_t := (addr => (others => '0'), others => 'Z');
  type cnt_pt is protected
    procedure inc;
    impure function get return natural;
  end protected;
  type cnt_pt is protected body
    variable n : natural := 0;
    procedure inc is begin n := n + 1; end procedure;
    impure function get return natural is begin return n; end function;
  end protected body;
  shared variable checks : cnt_pt;
  impure function counted(b : boolean) return boolean is
  begin
    checks.inc;
    return b;
  end function;
  signal b : bus_t := IDLE;
  signal op : std_logic_vector(2 downto 0) := "000";
  signal dec : string(1 to 4);
  signal cls : natural;
begin
  assert counted(b.req /= '1' or b.we /= 'X') report "we unknown during req at " & time'image(now) severity error;
  process
    variable v : natural;
  begin
    for i in 0 to 7 loop
      op <= std_logic_vector(to_unsigned(i, 3));
      wait for 1 ns;
      with op select dec <= "zero" when "000", "one " when "001", "two " when "010", "many" when others;
      with op select? cls <= 0 when "0--", 1 when "10-", 2 when "11-", 9 when others;
      case? op is
        when "1-1" => v := 11;
        when "0-0" => v := 0;
        when "0-1" => v := 1;
        when others => v := 7;
      end case?;
      v := v * 10 when op(0) = '1' else v + 1000;
      wait for 0 ns;
      report "op " & to_string(op) & " dec " & dec & " cls " & integer'image(cls) & " v " & integer'image(v);
    end loop;
    b.req <= '1';
    b.we <= 'X';
    wait for 1 ns;
    b.we <= '0';
    wait for 1 ns;
    report "checks " & integer'image(checks.get) & " idle " & to_string(IDLE.addr) & std_logic'image(IDLE.we);
    wait;
  end process;
end architecture;
