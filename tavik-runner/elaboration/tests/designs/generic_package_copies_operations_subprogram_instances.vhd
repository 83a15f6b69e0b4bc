-- Further instances of a generic package whose body compares values of its generic type and calls an
-- instance of a generic function of another package made with the package's own generics: each copy
-- compares with its own actual's "=" and "/=" (a scalar type in one instance, an array type in another, in
-- either order), and the function instance of each copy formats with that copy's image function.
package fmt is
  function bracket generic (type t; function image(x : t) return string) parameter (x : t) return string;
end package;

package body fmt is
  function bracket generic (type t; function image(x : t) return string) parameter (x : t) return string is
  begin
    return "<" & image(x) & ">";
  end function;
end package body;

package checker is
  generic (type t; function image(x : t) return string);
  procedure check(got, expected : t);
end package;

package body checker is
  function show is new work.fmt.bracket generic map (t => t, image => image);

  procedure check(got, expected : t) is
  begin
    if got /= expected then
      report "mismatch " & show(got) & " vs " & show(expected);
    else
      report "equal " & show(got) & " " & boolean'image(got = expected);
    end if;
  end procedure;
end package body;

package int_checks is new work.checker generic map (t => integer, image => integer'image);
package vec_checks is new work.checker generic map (t => bit_vector, image => to_string);

entity tb is
end entity;

architecture a of tb is
  function quoted(s : string) return string is
  begin
    return '"' & s & '"';
  end function;
  package time_checks is new work.checker generic map (t => time, image => time'image);
  package string_checks is new work.checker generic map (t => string, image => quoted);
begin
  process
  begin
    work.vec_checks.check("0110", "0110");
    work.vec_checks.check("0110", "0111");
    work.int_checks.check(3, 3);
    work.int_checks.check(3, 4);
    time_checks.check(5 ns, 6 ns);
    string_checks.check("abc", "abc");
    string_checks.check("abc", "ab");
    wait;
  end process;
end architecture;
