-- Command records and integers converted to and from vectors by functions around the actuals of in ports and around the formal of an out port, per lane of a generate.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package cmd_pkg is
  type cmd_t is record
    op  : std_logic_vector(1 downto 0);
    arg : unsigned(5 downto 0);
  end record;
  function to_slv(c : cmd_t) return std_logic_vector;
  function to_cmd(v : std_logic_vector) return cmd_t;
  function to_int(v : std_logic_vector) return integer;
  function to_vec(i : integer) return std_logic_vector;
end package;
package body cmd_pkg is
  function to_slv(c : cmd_t) return std_logic_vector is
  begin
    return c.op & std_logic_vector(c.arg);
  end function;
  function to_cmd(v : std_logic_vector) return cmd_t is
    alias n : std_logic_vector(7 downto 0) is v;
  begin
    return (op => n(7 downto 6), arg => unsigned(n(5 downto 0)));
  end function;
  function to_int(v : std_logic_vector) return integer is
  begin
    return to_integer(signed(v));
  end function;
  function to_vec(i : integer) return std_logic_vector is
  begin
    return std_logic_vector(to_signed(i, 8));
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity alu8 is
  port (cmd : in std_logic_vector(7 downto 0); acc_in : in std_logic_vector(7 downto 0); res : out std_logic_vector(7 downto 0));
end entity;
architecture rtl of alu8 is
begin
  process (cmd, acc_in)
    variable a : signed(7 downto 0);
    variable k : signed(7 downto 0);
  begin
    a := signed(acc_in);
    k := signed(resize(unsigned(cmd(5 downto 0)), 8));
    case cmd(7 downto 6) is
      when "00" => res <= std_logic_vector(a + k);
      when "01" => res <= std_logic_vector(a - k);
      when "10" => res <= std_logic_vector(-a);
      when others => res <= (others => '0');
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.cmd_pkg.all;
entity tb is end entity;
architecture sim of tb is
  type cmd_arr is array (0 to 2) of cmd_t;
  type int_arr is array (0 to 2) of integer range -128 to 127;
  signal cmds : cmd_arr := (others => ("11", "000000"));
  signal accs : int_arr := (others => 0);
  signal results : int_arr;
begin
  g : for i in 0 to 2 generate
    u : entity work.alu8 port map (cmd => to_slv(cmds(i)), acc_in => to_vec(accs(i)), to_int(res) => results(i));
  end generate;
  process
    type prog_t is array (natural range <>) of cmd_t;
    constant prog : prog_t := (("00", to_unsigned(5, 6)), ("01", to_unsigned(63, 6)), ("10", "000000"), ("11", "101010"));
  begin
    for step in prog'range loop
      for i in 0 to 2 loop
        cmds(i) <= prog((step + i) mod prog'length);
        accs(i) <= (i + 1) * 10 * (1 - 2 * (step mod 2));
      end loop;
      wait for 1 ns;
      for i in 0 to 2 loop
        report "step " & integer'image(step) & " lane " & integer'image(i) & " op " & to_string(cmds(i).op) &
               " arg " & integer'image(to_integer(cmds(i).arg)) & " acc " & integer'image(accs(i)) & " -> " & integer'image(results(i));
      end loop;
    end loop;
    report "roundtrip " & to_string(to_slv(to_cmd(x"C5"))) & " int " & integer'image(to_int(to_vec(-77)));
    wait;
  end process;
end architecture;
