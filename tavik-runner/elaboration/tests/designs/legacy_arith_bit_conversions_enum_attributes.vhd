-- Conversions of std_logic_arith from single bits and bit vectors
-- (conv_integer and conv_unsigned of a std_logic, to_stdlogicvector, + of an
-- unsigned and a bit), modular subtraction and mixed signed/unsigned
-- comparison and product, and a state type with a syn_encoding attribute
-- walked with 'pos, 'succ and 'leftof.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end tb;

architecture bench of tb is
  type st is (idle, load, run, done);
  attribute syn_encoding : string;
  attribute syn_encoding of st : type is "onehot, safe";
  signal s : st := idle;
  signal bit_in : std_logic := '1';
  signal bv : bit_vector(5 downto 0) := "101101";
begin
  process
    variable u : unsigned(4 downto 0);
    variable v : std_logic_vector(5 downto 0);
  begin
    report "conv_integer('1') = " & integer'image(conv_integer(bit_in));
    u := conv_unsigned(bit_in, 5);
    report "conv_unsigned of bit = " & integer'image(conv_integer(u));
    v := to_stdlogicvector(bv);
    report "from bit_vector " & integer'image(conv_integer(unsigned(v)));
    u := unsigned'("10110") + '1';
    report "unsigned + bit " & integer'image(conv_integer(u));
    for x in st loop
      report st'image(x) & " pos " & integer'image(st'pos(x));
    end loop;
    s <= st'succ(s);
    wait for 1 ns;
    report "next " & st'image(s) & ", leftof run " & st'image(st'leftof(run));
    v := conv_std_logic_vector(conv_unsigned(45, 6) - conv_unsigned(50, 6), 6);
    report "wrap " & integer'image(conv_integer(unsigned(v)));
    report "signed cmp " & boolean'image(conv_signed(-1, 4) < conv_unsigned(1, 4));
    report "product " & integer'image(conv_integer(conv_signed(-3, 4) * conv_unsigned(5, 3)));
    wait;
  end process;
end bench;
