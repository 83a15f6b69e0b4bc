-- Counts checks and failures across the bench.
package log_pkg is
  type log_t is protected
    procedure check(ok : boolean; what : string);
    impure function failures return natural;
    impure function checks return natural;
    procedure summary;
  end protected log_t;
  shared variable tb_log : log_t;
end package log_pkg;

package body log_pkg is
  type log_t is protected body
    variable n_checks, n_failures : natural := 0;

    procedure check(ok : boolean; what : string) is
    begin
      n_checks := n_checks + 1;
      if not ok then
        n_failures := n_failures + 1;
        report "check failed: " & what severity error;
      end if;
    end procedure;

    impure function failures return natural is
    begin
      return n_failures;
    end function;

    impure function checks return natural is
    begin
      return n_checks;
    end function;

    procedure summary is
    begin
      report integer'image(n_checks) & " checks, " & integer'image(n_failures) & " failures";
    end procedure;
  end protected body log_t;
end package body log_pkg;
