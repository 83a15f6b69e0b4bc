-- A bank of ALU slices generated over an array of operation records: each slice's record port is
-- associated field by field with elements of the bench's arrays indexed by the generate parameter,
-- its result goes through a conversion function into an integer array, and a nested configuration
-- binds the bank through a configuration of its own.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package alu_pkg is
  type op_t is (op_add, op_sub, op_and, op_xor);
  type req_t is record
    op : op_t;
    a, b : unsigned(7 downto 0);
  end record;
  type rsp_t is record
    y : unsigned(7 downto 0);
    zero : boolean;
  end record;
  type ops_t is array (natural range <>) of op_t;
  type bytes_t is array (natural range <>) of unsigned(7 downto 0);
  type ints_t is array (natural range <>) of integer;
  function signed_value (r : rsp_t) return integer;
end package alu_pkg;

package body alu_pkg is
  function signed_value (r : rsp_t) return integer is
  begin
    if r.zero then
      return -1;
    end if;
    return to_integer(signed(r.y));
  end function;
end package body alu_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity slice is
  generic (BIAS : natural := 0);
  port (req : in req_t; rsp : out rsp_t);
end entity slice;

architecture rtl of slice is
begin
  process (req)
    variable y : unsigned(7 downto 0);
  begin
    case req.op is
      when op_add => y := req.a + req.b + BIAS;
      when op_sub => y := req.a - req.b - BIAS;
      when op_and => y := req.a and req.b;
      when op_xor => y := req.a xor req.b;
    end case;
    rsp <= (y => y, zero => y = 0);
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity bank is
  generic (OPS : ops_t);
  port (a, b : in bytes_t(OPS'range); r : out ints_t(OPS'range));
end entity bank;

architecture gen of bank is
  component slice_c is
    port (req : in req_t; rsp : out rsp_t);
  end component;
begin
  g : for i in OPS'range generate
    u : slice_c port map (
      req.op => OPS(i),
      req.a => a(i),
      req.b => b(i),
      signed_value(rsp) => r(i));
  end generate;
end architecture gen;

configuration bank_cfg of bank is
  for gen
    for g(0 to 1)
      for u : slice_c
        use entity work.slice(rtl) generic map (BIAS => 1);
      end for;
    end for;
    for g(2 to 3)
      for u : slice_c
        use entity work.slice(rtl);
      end for;
    end for;
  end for;
end configuration bank_cfg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.alu_pkg.all;

entity top is
end entity top;

architecture sim of top is
  constant OPS : ops_t := (op_add, op_sub, op_xor, op_and);
  component bank is
    generic (OPS : ops_t);
    port (a, b : in bytes_t(OPS'range); r : out ints_t(OPS'range));
  end component;
  signal a, b : bytes_t(OPS'range) := (others => x"00");
  signal r : ints_t(OPS'range);
begin
  dut : bank generic map (OPS) port map (a, b, r);

  process
    type case_t is record
      a, b : natural;
    end record;
    type cases_t is array (natural range <>) of case_t;
    constant CASES : cases_t := ((5, 3), (200, 100), (15, 15), (0, 255));
  begin
    for c in CASES'range loop
      for i in OPS'range loop
        a(i) <= to_unsigned(CASES(c).a, 8);
        b(i) <= to_unsigned(CASES(c).b, 8);
      end loop;
      wait for 1 ns;
      for i in OPS'range loop
        report integer'image(CASES(c).a) & " " & op_t'image(OPS(i)) & " " & integer'image(CASES(c).b)
          & " -> " & integer'image(r(i));
      end loop;
    end loop;
    wait;
  end process;
end architecture sim;

configuration tb of top is
  for sim
    for dut : bank
      use configuration work.bank_cfg;
    end for;
  end for;
end configuration tb;
