library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  signal din : std_logic_vector(11 downto 0) := (others => '0');
  signal pop : natural range 0 to 12;
  constant fname : string := "stim_popcount.txt";
begin
  -- DUT: population count
  process (din)
    variable c : natural;
  begin
    c := 0;
    for i in din'range loop
      if din(i) = '1' then c := c + 1; end if;
    end loop;
    pop <= c;
  end process;

  process
    file f : text;
    variable l, o : line;
    variable status : file_open_status;
    variable v : std_logic_vector(11 downto 0);
    variable expected, lineno, errors : natural := 0;
    variable kind : character;
    variable good : boolean;
  begin
    -- write the stimulus: kind letter, value in its base, expected count
    file_open(status, f, fname, write_mode);
    assert status = open_ok report "cannot create stimulus" severity failure;
    write(l, string'("# popcount stimulus"));
    writeline(f, l);
    write(l, 'h'); write(l, ' '); hwrite(l, std_logic_vector'(x"FFF")); write(l, ' '); write(l, 12);
    writeline(f, l);
    write(l, 'o'); write(l, ' '); owrite(l, std_logic_vector'(o"1234")); write(l, ' '); write(l, 5);
    writeline(f, l);
    write(l, 'b'); write(l, ' '); write(l, std_logic_vector'("100000000001")); write(l, ' '); write(l, 2);
    writeline(f, l);
    write(l, 'h'); write(l, ' '); hwrite(l, std_logic_vector'(x"0F0")); write(l, ' '); write(l, 3);
    writeline(f, l);
    write(l, 'b'); write(l, ' '); write(l, string'("10Q011")); write(l, ' '); write(l, 1);
    writeline(f, l);
    file_close(f);

    file_open(status, f, fname, read_mode);
    assert status = open_ok report "cannot reopen stimulus" severity failure;
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      if l'length = 0 or l(l'low) = '#' then
        deallocate(l);
        next;
      end if;
      read(l, kind);
      case kind is
        when 'h' => hread(l, v, good);
        when 'o' => oread(l, v, good);
        when others => read(l, v, good);
      end case;
      if not good then
        write(o, string'("line ") & integer'image(lineno) & ": bad vector");
        writeline(output, o);
        errors := errors + 1;
        deallocate(l);
        next;
      end if;
      read(l, expected);
      din <= v;
      wait for 1 ns;
      write(o, string'("line "));
      write(o, lineno, right, 2);
      write(o, string'(": "));
      write(o, v);
      write(o, string'(" pop="));
      write(o, pop);
      if pop /= expected then
        write(o, string'(" expected "));
        write(o, expected);
        errors := errors + 1;
      end if;
      writeline(output, o);
      deallocate(l);
    end loop;
    file_close(f);
    report "lines=" & integer'image(lineno) & " errors=" & integer'image(errors);
    assert errors = 2 report "wrong error count" severity failure;
    wait;
  end process;
end architecture;
