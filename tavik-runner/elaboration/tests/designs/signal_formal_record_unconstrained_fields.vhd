-- A signal formal of a record type whose array fields are unconstrained takes the bounds of each actual.
package p is
  type rec_t is record
    data : bit_vector;
    valid : bit;
  end record;
  procedure drive (signal r : inout rec_t; v : bit_vector);
end package;
package body p is
  procedure drive (signal r : inout rec_t; v : bit_vector) is
  begin
    r.data <= v;
    r.valid <= '1';
    wait for 1 ns;
    report "len " & integer'image(r.data'length) & " data " & to_string(r.data) & " valid " & bit'image(r.valid);
  end procedure;
end package body;
use work.p.all;
entity tb is end entity;
architecture a of tb is
  signal a : rec_t(data(3 downto 0));
  signal b : rec_t(data(0 to 7));
begin
  process
  begin
    drive(a, "1010");
    drive(b, "11001100");
    wait;
  end process;
end architecture;
