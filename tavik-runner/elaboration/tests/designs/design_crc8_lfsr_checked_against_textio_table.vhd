library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity crc8_unit is
  generic (POLY : std_logic_vector(7 downto 0) := x"07");
  port (
    clk, clear, en : in std_logic;
    din : in std_logic_vector(7 downto 0);
    crc : out std_logic_vector(7 downto 0)
  );
end entity;

architecture rtl of crc8_unit is
  signal c : std_logic_vector(7 downto 0) := (others => '0');
  function step(c0 : std_logic_vector(7 downto 0); d : std_logic_vector(7 downto 0)) return std_logic_vector is
    variable v : std_logic_vector(7 downto 0) := c0 xor d;
  begin
    for i in 1 to 8 loop
      if v(7) = '1' then
        v := (v(6 downto 0) & '0') xor POLY;
      else
        v := v(6 downto 0) & '0';
      end if;
    end loop;
    return v;
  end function;
begin
  crc <= c;
  process (clk)
  begin
    if rising_edge(clk) then
      if clear = '1' then
        c <= (others => '0');
      elsif en = '1' then
        c <= step(c, din);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity lfsr16 is
  generic (SEED : std_logic_vector(15 downto 0));
  port (clk, load, en : in std_logic; q : out std_logic_vector(15 downto 0));
end entity;

architecture rtl of lfsr16 is
  signal s : std_logic_vector(15 downto 0) := SEED;
begin
  q <= s;
  process (clk)
  begin
    if rising_edge(clk) then
      if load = '1' then
        s <= SEED;
      elsif en = '1' then
        s <= (s(0) xor s(2) xor s(3) xor s(5)) & s(15 downto 1);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
  generic (TABLE : string := "crc_table.txt");
end entity;

architecture test of tb is
  signal clk : std_logic := '0';
  signal clear, en, load, len : std_logic := '0';
  signal din, crc : std_logic_vector(7 downto 0) := (others => '0');
  signal q : std_logic_vector(15 downto 0);
  signal stop : boolean := false;
  signal table_ready : boolean := false;
begin
  -- writes the table of expected values that the checker reads back
  writer : process
    file f : text;
    variable l : line;
    procedure put(s : string) is
    begin
      write(l, s);
      writeline(f, l);
    end procedure;
  begin
    file_open(f, TABLE, write_mode);
    put("# crc table: message_len bytes... crc");
    put("");
    put("1 79  68");
    put("2 42 BD  4B");
    put("3 F2 21 06  13");
    put("4 F0 84 77 62  43");
    put("5 F0 F3 CB 4D 76  A6");
    put("6 4D C7 07 20 51 15  91");
    put("7 9A 0F 89 F2 C6 DA CA  E9");
    put("8 E3 44 BB 31 12 45 FD 6F  BB");
    put("-- lfsr");
    put("LFSR 5670 AB38 559C 2ACE 1567 8AB3 4559 22AC 9156 C8AB");
    file_close(f);
    table_ready <= true;
    wait;
  end process;

  clk <= not clk after 5 ns when not stop;
  u_crc : entity work.crc8_unit port map (clk => clk, clear => clear, en => en, din => din, crc => crc);
  u_lfsr : entity work.lfsr16 generic map (SEED => x"ACE1") port map (clk, load, len, q);

  process
    file f : text;
    variable status : file_open_status;
    variable l : line;
    variable n : integer;
    variable b : std_logic_vector(7 downto 0);
    variable w : std_logic_vector(15 downto 0);
    variable ok : boolean;
    variable word : string(1 to 4);
    variable lineno, checked, failed : natural := 0;
    variable report_line : line;
  begin
    wait until table_ready;
    file_open(status, f, TABLE, read_mode);
    assert status = open_ok report "cannot open " & TABLE & ": " & file_open_status'image(status) severity failure;
    while not endfile(f) loop
      readline(f, l);
      lineno := lineno + 1;
      next when l'length = 0;
      next when l(l'left) = '#';
      if l'length >= 2 and l(l'left to l'left + 1) = "--" then
        next;
      end if;
      if l(l'left) = 'L' then
        read(l, word);
        assert word = "LFSR" report "bad keyword " & word severity failure;
        wait until falling_edge(clk);
        load <= '1';
        wait until falling_edge(clk);
        load <= '0';
        len <= '1';
        for i in 1 to 10 loop
          wait until falling_edge(clk);
          hread(l, w, ok);
          assert ok report "bad lfsr entry " & integer'image(i) severity failure;
          if q /= w then
            failed := failed + 1;
            report "lfsr step " & integer'image(i) & " " & to_hstring(q) & " /= " & to_hstring(w) severity error;
          end if;
          checked := checked + 1;
        end loop;
        len <= '0';
        write(report_line, string'("lfsr final "));
        hwrite(report_line, q);
        writeline(output, report_line);
      else
        read(l, n, ok);
        assert ok report "line " & integer'image(lineno) & ": no length" severity failure;
        wait until falling_edge(clk);
        clear <= '1';
        wait until falling_edge(clk);
        clear <= '0';
        for i in 1 to n loop
          hread(l, b);
          din <= b;
          en <= '1';
          wait until falling_edge(clk);
        end loop;
        en <= '0';
        hread(l, b);
        checked := checked + 1;
        write(report_line, string'("msg "));
        write(report_line, n, right, 2);
        write(report_line, string'(" crc "));
        hwrite(report_line, crc);
        if crc /= b then
          failed := failed + 1;
          write(report_line, string'(" MISMATCH expected "));
          hwrite(report_line, b);
        end if;
        writeline(output, report_line);
      end if;
    end loop;
    file_close(f);
    report "checked " & integer'image(checked) & " failed " & integer'image(failed)
      & " lines " & integer'image(lineno);
    stop <= true;
    if failed > 0 then
      std.env.stop(1);
    end if;
    wait;
  end process;
end architecture;
