-- A generic package of a protected log with a public instance of its generic procedure, instantiated in
-- each block of a for-generate with the index as a generic, each block reporting its own.
package chan_log_gpkg is
  generic (id : natural; width : positive);
  type log_t is protected
    procedure record_value(x : natural);
    procedure record_each generic (type c; function nth(v : c; i : natural) return natural;
                                   function len(v : c) return natural) parameter (v : c);
    function vec_nth(v : integer_vector; i : natural) return natural;
    function vec_len(v : integer_vector) return natural;
    procedure record_vector is new record_each generic map (c => integer_vector, nth => vec_nth, len => vec_len);
    impure function summary return string;
  end protected;
end package;

package body chan_log_gpkg is
  type log_t is protected body
    variable n, overflow, last : natural := 0;

    procedure record_value(x : natural) is
    begin
      n := n + 1;
      last := x;
      if x >= 2 ** width then
        overflow := overflow + 1;
      end if;
    end procedure;

    procedure record_each generic (type c; function nth(v : c; i : natural) return natural;
                                   function len(v : c) return natural) parameter (v : c) is
    begin
      for i in 0 to len(v) - 1 loop
        record_value(nth(v, i));
      end loop;
    end procedure;

    function vec_nth(v : integer_vector; i : natural) return natural is
    begin
      return v(v'low + i);
    end function;

    function vec_len(v : integer_vector) return natural is
    begin
      return v'length;
    end function;

    impure function summary return string is
    begin
      return "chan" & integer'image(id) & " n=" & integer'image(n) & " last=" & integer'image(last)
        & " overflow=" & integer'image(overflow);
    end function;
  end protected body;
end package body;

entity tb is
end entity;

architecture sim of tb is
begin
  g : for k in 1 to 3 generate
    package log_pkg is new work.chan_log_gpkg generic map (id => k, width => k + 1);
    shared variable log : log_pkg.log_t;
  begin
    process
    begin
      log.record_vector((k, 2 * k, 4 * k, 8 * k));
      log.record_value(k * 10);
      wait for k * 1 ns;
      report log.summary;
      wait;
    end process;
  end generate;

end architecture;
