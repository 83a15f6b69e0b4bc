-- Three thousand generate instances, each driving one element of a std_logic_vector: counted and sampled.
library ieee;
use ieee.std_logic_1164.all;
entity tb is
end entity;
architecture sim of tb is
  constant N : natural := 3000;
  signal v : std_logic_vector(0 to N - 1);
begin
  g : for i in 0 to N - 1 generate
    v(i) <= '1' when i mod 7 = 0 else '0' when i mod 7 = 1 else 'Z';
  end generate;
  process
    variable ones, zeros, others_count : natural := 0;
  begin
    wait for 1 ns;
    for i in v'range loop
      case v(i) is
        when '1' => ones := ones + 1;
        when '0' => zeros := zeros + 1;
        when others => others_count := others_count + 1;
      end case;
    end loop;
    report "ones " & integer'image(ones) & ", zeros " & integer'image(zeros) & ", others " &
      integer'image(others_count);
    report "v(0 to 7) " & to_string(v(0 to 7)) & ", v(N-3 to N-1) " & to_string(v(N - 3 to N - 1));
    wait;
  end process;
end architecture;
