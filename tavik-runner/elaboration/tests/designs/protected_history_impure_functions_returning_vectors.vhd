library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  type stats_t is protected
    procedure add(x : integer);
    procedure add_vec(xs : integer_vector);
    impure function history return integer_vector;
    impure function last(n : natural) return integer_vector;
    impure function mean return real;
    procedure reset;
  end protected;
  type stats_t is protected body
    type iv_ptr is access integer_vector;
    variable h : iv_ptr := new integer_vector(1 to 0);
    procedure add(x : integer) is
      variable old : iv_ptr := h;
    begin
      h := new integer_vector'(old.all & x);
      deallocate(old);
    end procedure;
    procedure add_vec(xs : integer_vector) is
    begin
      for i in xs'range loop
        add(xs(i));
      end loop;
    end procedure;
    impure function history return integer_vector is
    begin
      return h.all;
    end function;
    impure function last(n : natural) return integer_vector is
    begin
      return h(h'high - n + 1 to h'high);
    end function;
    impure function mean return real is
      variable s : integer := 0;
    begin
      if h'length = 0 then return 0.0; end if;
      for i in h'range loop s := s + h(i); end loop;
      return real(s) / real(h'length);
    end function;
    procedure reset is
    begin
      deallocate(h);
      h := new integer_vector(1 to 0);
    end procedure;
  end protected body;

  function img(v : integer_vector) return string is
  begin
    if v'length = 0 then return "."; end if;
    if v'length = 1 then return integer'image(v(v'left)); end if;
    return integer'image(v(v'left)) & "," & img(v(v'left + 1 to v'right));
  end function;

  procedure fill(variable s : inout stats_t; base : integer; n : natural) is
  begin
    for i in 1 to n loop
      s.add(base + i);
    end loop;
  end procedure;
begin
  process
    variable st : stats_t;
    variable h : integer_vector(0 to 2);
  begin
    report "empty " & img(st.history) & " mean " & real'image(st.mean);
    fill(st, 10, 4);
    report "after fill " & img(st.history);
    st.add_vec((-1, -2, -3));
    report "after vec " & img(st.history) & " mean " & real'image(st.mean);
    h := st.last(3);
    report "last3 " & img(h) & " h(0)=" & integer'image(h(0));
    report "last1 " & img(st.last(1)) & " last0 " & img(st.last(0));
    st.reset;
    report "reset " & img(st.history);
    report "max of history " & integer'image(maximum(integer_vector'(st.history & 5 & 2)));
    wait;
  end process;
end;
