library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (N : natural := 64);
end entity;

architecture sim of tb is
  function crc32_byte(crc : std_logic_vector(31 downto 0); d : std_logic_vector(7 downto 0))
    return std_logic_vector is
    variable c : std_logic_vector(31 downto 0) := crc;
  begin
    for i in 0 to 7 loop
      if (c(0) xor d(i)) = '1' then
        c := ('0' & c(31 downto 1)) xor x"EDB88320";
      else
        c := '0' & c(31 downto 1);
      end if;
    end loop;
    return c;
  end function;

  type words is array (0 to 7) of unsigned(31 downto 0);
  type sched is array (0 to 15) of unsigned(31 downto 0);

  function rotr(x : unsigned(31 downto 0); amount : natural) return unsigned is
  begin
    return rotate_right(x, amount);
  end function;

  procedure compress(h : inout words; w : inout sched) is
    variable a : words := h;
    variable s0, s1, t1, t2, ch, maj : unsigned(31 downto 0);
  begin
    for r in 0 to 15 loop
      s1 := rotr(a(4), 6) xor rotr(a(4), 11) xor rotr(a(4), 25);
      ch := (a(4) and a(5)) xor ((not a(4)) and a(6));
      t1 := a(7) + s1 + ch + x"428A2F98" + w(r);
      s0 := rotr(a(0), 2) xor rotr(a(0), 13) xor rotr(a(0), 22);
      maj := (a(0) and a(1)) xor (a(0) and a(2)) xor (a(1) and a(2));
      t2 := s0 + maj;
      a := (t1 + t2, a(0), a(1), a(2), a(3) + t1, a(4), a(5), a(6));
      w(r) := w(r) + (w((r + 14) mod 16) srl 10) + w((r + 9) mod 16);
    end loop;
    for i in 0 to 7 loop
      h(i) := h(i) + a(i);
    end loop;
  end procedure;
begin
  process
    variable crc : std_logic_vector(31 downto 0) := (others => '1');
    variable h : words := (x"6A09E667", x"BB67AE85", x"3C6EF372", x"A54FF53A",
                           x"510E527F", x"9B05688C", x"1F83D9AB", x"5BE0CD19");
    variable w : sched;
    variable l : line;
  begin
    for j in 0 to 15 loop
      w(j) := to_unsigned(j * 2654435 mod 65536, 16) & to_unsigned(j * 40503 mod 65536, 16);
    end loop;
    for i in 0 to N - 1 loop
      for k in 0 to 15 loop
        crc := crc32_byte(crc, std_logic_vector(to_unsigned((i * 31 + k) mod 256, 8)));
      end loop;
      compress(h, w);
    end loop;
    write(l, string'("crc=") & to_hstring(not crc));
    writeline(output, l);
    for i in 0 to 7 loop
      write(l, to_hstring(h(i)));
    end loop;
    writeline(output, l);
    wait;
  end process;
end architecture;
