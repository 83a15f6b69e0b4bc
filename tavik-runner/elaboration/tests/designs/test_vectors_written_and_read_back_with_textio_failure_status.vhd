library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity alu is
  port (a, b : in std_logic_vector(7 downto 0); op : in std_logic_vector(1 downto 0); y : out std_logic_vector(7 downto 0); z : out std_logic);
end entity;
architecture rtl of alu is
begin
  process (all)
    variable r : std_logic_vector(7 downto 0);
  begin
    case op is
      when "00" => r := std_logic_vector(unsigned(a) + unsigned(b));
      when "01" => r := std_logic_vector(unsigned(a) - unsigned(b));
      when "10" => r := a and b;
      when others => r := a xor b;
    end case;
    y <= r;
    z <= '1' when r = x"00" else '0';
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
entity tb is end entity;
architecture sim of tb is
  signal a, b, y : std_logic_vector(7 downto 0);
  signal op : std_logic_vector(1 downto 0);
  signal z : std_logic;
begin
  dut : entity work.alu port map (a, b, op, y, z);
  process
    file f : text;
    variable l : line;
    variable va, vb, vy : std_logic_vector(7 downto 0);
    variable vop : std_logic_vector(1 downto 0);
    variable vz : std_logic;
    variable good : boolean;
    variable n, errs, comments : natural := 0;
    variable c : character;
    variable ref : unsigned(7 downto 0);
  begin
    file_open(f, "vectors.txt", write_mode);
    write(l, string'("# a b op expected z"));
    writeline(f, l);
    for i in 0 to 63 loop
      va := std_logic_vector(to_unsigned((i * 29) mod 256, 8));
      vb := std_logic_vector(to_unsigned((i * 71 + 5) mod 256, 8));
      vop := std_logic_vector(to_unsigned(i mod 4, 2));
      case i mod 4 is
        when 0 => ref := unsigned(va) + unsigned(vb);
        when 1 => ref := unsigned(va) - unsigned(vb);
        when 2 => ref := unsigned(va and vb);
        when others => ref := unsigned(va xor vb);
      end case;
      -- deliberately wrong expected value for one vector
      if i = 37 then ref := ref + 1; end if;
      hwrite(l, va); write(l, ' '); hwrite(l, vb); write(l, ' '); write(l, vop); write(l, ' ');
      hwrite(l, std_logic_vector(ref)); write(l, ' ');
      vz := '1' when ref = 0 else '0';
      write(l, vz);
      writeline(f, l);
      if i mod 16 = 15 then
        write(l, string'("# block ") & integer'image(i / 16));
        writeline(f, l);
      end if;
    end loop;
    file_close(f);

    file_open(f, "vectors.txt", read_mode);
    while not endfile(f) loop
      readline(f, l);
      if l'length > 0 and l(l'low) = '#' then
        comments := comments + 1;
        next;
      end if;
      hread(l, va, good); assert good report "bad a" severity failure;
      read(l, c);
      hread(l, vb);
      read(l, vop);
      hread(l, vy);
      read(l, vz);
      a <= va; b <= vb; op <= vop;
      wait for 10 ns;
      n := n + 1;
      if y /= vy or z /= vz then
        errs := errs + 1;
        report "vector " & integer'image(n) & ": " & to_hstring(va) & " op " & to_string(vop) & " " & to_hstring(vb)
          & " gave " & to_hstring(y) & " z=" & std_logic'image(z) & ", file says " & to_hstring(vy) severity error;
      end if;
    end loop;
    file_close(f);
    report integer'image(n) & " vectors, " & integer'image(comments) & " comments, " & integer'image(errs) & " errors";
    assert errs = 0 report "test failed" severity failure;
    report "not reached";
    wait;
  end process;
end architecture;
