-- numeric_std_unsigned: std_logic_vector treated as an unsigned number, as register files and address
-- counters use it: arithmetic with vectors and naturals, relations, to_integer and to_slv, shifts and
-- rotations, resize, the matching relations, minimum and maximum, find_leftmost.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std_unsigned.all;
entity tb is
end entity;
architecture a of tb is
  type memory is array (0 to 15) of std_logic_vector(7 downto 0);
begin
  process
    variable addr : std_logic_vector(3 downto 0) := x"E";
    variable data : std_logic_vector(7 downto 0);
    variable wide : std_logic_vector(11 downto 0);
    variable mem : memory;
    variable sum : natural := 0;
  begin
    -- a counter that wraps around
    for i in 0 to 3 loop
      addr := addr + 1;
      report "addr " & to_hstring(addr) & " " & integer'image(to_integer(addr));
    end loop;
    for i in mem'range loop
      mem(i) := to_slv(i * 17, 8);
    end loop;
    for i in mem'range loop
      sum := sum + to_integer(mem(i));
    end loop;
    report "sum " & integer'image(sum) & " " & to_hstring(mem(to_integer(addr)));
    data := x"C8";
    report "ar " & to_string(data + x"40") & " " & to_string(data - 201) & " " & to_string(data * x"3")
      & " " & to_string(data / 7) & " " & to_string(data mod x"7") & " " & to_string(data rem 7)
      & " " & to_string(255 - data);
    report "rel " & boolean'image(data > 199) & boolean'image(data < x"C9") & boolean'image(data = 200)
      & boolean'image(x"0C8" = data) & boolean'image(data >= x"FF") & boolean'image(7 /= data);
    report "m " & to_string(data ?> 100) & to_string(data ?= x"C8") & to_string(data ?/= 200)
      & to_string(data ?<= x"0C8") & to_string(data ?< x"C9");
    report "sh " & to_string(shift_left(data, 2)) & " " & to_string(shift_right(data, 2)) & " "
      & to_string(rotate_left(data, 4)) & " " & to_string(rotate_right(data, 1)) & " "
      & to_string(data sll 1) & " " & to_string(data srl 3) & " " & to_string(data rol 2)
      & " " & to_string(data ror 2);
    wide := resize(data, 12);
    report "rs " & to_string(wide) & " " & to_string(resize(wide, 4)) & " "
      & to_string(resize(data, addr)) & " " & to_string(to_slv(9, addr));
    report "mx " & to_string(maximum(data, x"C9")) & " " & to_string(minimum(data, x"0C7")) & " "
      & integer'image(find_leftmost(data, '1')) & " " & integer'image(find_rightmost(data, '1'))
      & " " & integer'image(find_leftmost(x"00", '1'));
    report "std " & to_string(to_01(data))
      & " " & to_string(to_stdlogicvector(13, 4)) & " " & to_string(to_std_ulogic_vector(5, 3));
    report "bit " & to_string(data + '1') & " " & to_string('1' + data) & " " & to_string(data - '1');
    wait;
  end process;
end architecture;
