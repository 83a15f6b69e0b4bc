library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  type acc_t is protected
    procedure add(signal s : in std_logic_vector; tag : string);
    impure function total return natural;
  end protected;
  type acc_t is protected body
    variable t : natural := 0;
    procedure add(signal s : in std_logic_vector; tag : string) is
      variable ones : natural := 0;
    begin
      for i in s'range loop
        if s(i) = '1' then ones := ones + 1; end if;
      end loop;
      t := t + ones;
      report tag & " sees " & to_string(s) & " ones=" & integer'image(ones) & " total=" & integer'image(t);
    end procedure;
    impure function total return natural is begin return t; end function;
  end protected body;
  shared variable acc : acc_t;
  signal bus_a : std_logic_vector(3 downto 0) := "0000";
  signal bus_b : std_logic_vector(1 to 2) := "00";
begin
  mon_a : acc.add(bus_a, "A");
  mon_b : acc.add(s => bus_b, tag => "B");
  process
  begin
    wait for 1 ns;
    bus_a <= "1011";
    wait for 1 ns;
    bus_b <= "11";
    wait for 1 ns;
    bus_a <= "1111";
    wait for 1 ns;
    report "final total " & integer'image(acc.total);
    wait;
  end process;
end;
