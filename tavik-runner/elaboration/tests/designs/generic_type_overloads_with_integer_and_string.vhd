-- Overloads on a generic type, integer and string inside a generic package: literals choose the integer and
-- string ones, values of the generic type the other, in instances for real and bit_vector.
package over_gen is
  generic (type elem_t; constant init : elem_t);
  procedure put (v : elem_t);
  procedure put (v : integer);
  procedure put (v : string);
  procedure run;
end package;
package body over_gen is
  procedure put (v : elem_t) is
  begin
    report "put elem_t";
  end procedure;
  procedure put (v : integer) is
  begin
    report "put integer " & integer'image(v);
  end procedure;
  procedure put (v : string) is
  begin
    report "put string " & v;
  end procedure;
  procedure run is
    variable e : elem_t := init;
  begin
    put(5);
    put(e);
    put("ab");
    put(init);
  end procedure;
end package body;

entity tb is end;
architecture sim of tb is
  package real_over is new work.over_gen generic map (elem_t => real, init => 1.5);
  package bit_over is new work.over_gen generic map (elem_t => bit_vector, init => "01");
begin
  process begin
    real_over.run;
    bit_over.run;
    real_over.put(2.5);
    real_over.put(3);
    bit_over.put(bit_vector'("10"));
    wait;
  end process;
end;
