package log_gp is
  generic (type t; function img (x : t) return string);
  type log_t is protected
    procedure note (x : t);
    impure function text return string;
    impure function size return natural;
  end protected;
end package;
package body log_gp is
  type log_t is protected body
    type buf_t is array (1 to 8) of t;
    variable buf : buf_t;
    variable n : natural := 0;
    procedure note (x : t) is begin n := n + 1; buf(n) := x; end procedure;
    impure function size return natural is begin return n; end function;
    impure function text return string is
      impure function from (i : positive) return string is
      begin
        if i > n then return ""; end if;
        return img(buf(i)) & ";" & from(i + 1);
      end function;
    begin
      return from(1);
    end function;
  end protected body;
end package body;

entity monitor is
  generic (type t; function img (x : t) return string);
  port (s : in t);
end entity;
architecture a of monitor is
  package logs is new work.log_gp generic map (t => t, img => img);
  shared variable lg : logs.log_t;
begin
  process (s) begin
    lg.note(s);
  end process;
  process begin
    wait for 10 ns;
    report integer'image(lg.size) & " " & lg.text;
    wait;
  end process;
end architecture;

entity tb is end entity;
architecture a of tb is
  type state is (s0, s1, s2);
  function simg (x : state) return string is begin return state'image(x); end function;
  signal st : state := s0;
  subtype bv2 is bit_vector(1 downto 0);
  signal v : bv2 := "00";
  function bimg (x : bit_vector) return string is begin return to_string(x); end function;
begin
  ms : entity work.monitor generic map (t => state, img => simg) port map (st);
  mv : entity work.monitor generic map (t => bv2, img => bimg) port map (s => v);
  process begin
    st <= s1; v <= "01"; wait for 1 ns;
    st <= s2; wait for 1 ns;
    v <= "11"; st <= s0; wait for 1 ns;
    wait;
  end process;
end architecture;
